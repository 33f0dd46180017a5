// SPDX-License-Identifier: MIT
// The page's modules that draw (web/terminal.js, web/fit.js and
// web/lookback.js), in Node: the decisions they make from what was
// measured or pressed, with no browser.  The browser cases try them as
// drawn.
//   node --test parts.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as terminal from '../../web/terminal.js';
import * as fit from '../../web/fit.js';
import * as looks from '../../web/lookback.js';
import * as words from '../../web/words.js';
import english from '../../web/words/en.js';
import { readFileSync } from 'node:fs';

test('an echo is the line as sent up to 80 characters, else its start, its end and its length', () => {
  const long = `${'a'.repeat(40)}${'m'.repeat(4 << 20)}${'z'.repeat(20)}`;
  for (const [sent, echo] of [
    ['2\n', '2\n'],
    ['', ''],
    [`${'7'.repeat(79)}\n`, `${'7'.repeat(79)}\n`],
    [`${'7'.repeat(80)}`, `${'7'.repeat(80)}`],
    // Counted as the line on view, its newline left out.
    [`${'7'.repeat(80)}\n`, `${'7'.repeat(40)} … ${'7'.repeat(20)} (80 characters)\n`],
    [`${'7'.repeat(81)}`, `${'7'.repeat(40)} … ${'7'.repeat(20)} (81 characters)`],
    [`${long}\n`, `${'a'.repeat(40)} … ${'z'.repeat(20)} (4,194,364 characters)\n`],
  ]) {
    assert.equal(terminal.echoed(sent, words.speaker('en')), echo, `${sent.length} characters`);
  }
});

test('a point across the table belongs to the pile whose numbers are nearer', () => {
  // Numbers' middles 80 px apart: each column reaches 40 px to either side.
  const centres = [40, 120, 200];
  for (const [x, pile] of [
    [-0.1, 0],
    [0, 1],
    [16, 1],
    [64, 1],
    [79.9, 1],
    [80, 2],
    [96, 2],
    [144, 2],
    [159.9, 2],
    [160, 3],
    [224, 3],
    [239.9, 3],
    [240, 0],
  ]) {
    assert.equal(terminal.pileAt(x, centres), pile, `x = ${x}`);
  }
  assert.equal(terminal.pileAt(50, []), 0, 'no table drawn');
});

// A line of n columns as an engine draws it at a size: each glyph's
// advance 0.6 of the size, rounded to a whole pixel where the engine
// rounds.
const lineAt = (n, round) => (size) => n * (round ? Math.round(0.6 * size) : 0.6 * size);

test('the text across is the largest that fits the room, tried no more than four times', () => {
  for (const [room, start, round] of [
    [300, 22.4, false],
    [200, 22.4, false],
    [120, 22.4, true],
    [600, 22.4, true],
    [40, 44.8, false],
    [14.4, 22.4, false],
  ]) {
    let tries = 0;
    const measure = lineAt(24, round);
    const size = fit.widthSize(start, room, (tried) => {
      tries++;
      return measure(tried);
    });
    assert.ok(tries <= 4, `room ${room}: ${tries} tries`);
    assert.ok(size <= start, `room ${room}: ${size} px, no larger than ${start}`);
    if (measure(start) <= room) {
      assert.equal(size, start, `room ${room}: the start size fits`);
    } else {
      assert.ok(measure(size) <= room, `room ${room}: ${size} px fits`);
      assert.ok(size >= (0.95 * room) / 24 / 0.6 - 1, `room ${room}: ${size} px, not much under`);
    }
  }
});

test('the text down is the largest that fits the window, no smaller than the least asked', () => {
  // A screen of 11 lines of 1.2 times the size, a tail that keeps its own
  // height, and a window with so much room.
  for (const [tall, kept, size, least] of [
    [400, 0, 22.4, 12],
    [200, 30, 22.4, 12],
    [100, 0, 22.4, 12],
    [150, 40, 30, 16.8],
    [1000, 20, 22.4, 12],
  ]) {
    const heights = [];
    const got = fit.heightSize(size, least, (tried) => {
      heights.push(tried);
      return { height: 11 * 1.2 * tried + kept, tall, kept };
    });
    assert.ok(heights.length <= 4, `${tall} px tall: ${heights.length} tries`);
    assert.equal(got, heights[heights.length - 1], 'the size last tried');
    assert.equal(got, Math.floor(10 * got) / 10, 'to a tenth of a pixel');
    assert.ok(got <= size && got >= Math.floor(10 * least) / 10, `${tall} px tall: ${got} px`);
    if (got > least) assert.ok(11 * 1.2 * got + kept <= tall, `${tall} px tall: ${got} px fits`);
  }
  assert.equal(fit.lowest([]), 0);
  assert.equal(fit.lowest([120.5, 300, 0, 299.9]), 300);
});

test("the arrow keys move the look back's focus to the cell beside, and stop at the edges", () => {
  for (const [at, key, to] of [
    [{ row: 4, pile: 1 }, 'ArrowUp', { row: 3, pile: 1 }],
    [{ row: 4, pile: 1 }, 'ArrowDown', { row: 5, pile: 1 }],
    [{ row: 4, pile: 1 }, 'ArrowLeft', { row: 4, pile: 0 }],
    [{ row: 4, pile: 1 }, 'ArrowRight', { row: 4, pile: 2 }],
    [{ row: 0, pile: 0 }, 'ArrowUp', { row: 0, pile: 0 }],
    [{ row: 0, pile: 0 }, 'ArrowLeft', { row: 0, pile: 0 }],
    [{ row: 8, pile: 2 }, 'ArrowDown', { row: 8, pile: 2 }],
    [{ row: 8, pile: 2 }, 'ArrowRight', { row: 8, pile: 2 }],
    [{ row: 4, pile: 1 }, 'Tab', null],
    [{ row: 4, pile: 1 }, 'Enter', null],
  ]) {
    assert.deepEqual(looks.move(at, key), to, `${key} from ${JSON.stringify(at)}`);
  }
});

test("the page's own words: each the markup names is in English's, and each there is named", () => {
  const markup = readFileSync(new URL('../../web/page.html', import.meta.url), 'utf8');
  const named = [...markup.matchAll(/data-word(?:-label)?="([A-Za-z0-9]+)"/g)].map((m) => m[1]);
  for (const key of named) {
    assert.ok(key in english.page, `${key}, named in page.html, is a word of the page's`);
  }
  assert.deepEqual(
    Object.keys(english.page).filter((key) => !named.includes(key)),
    [],
    "every word of the page's is named in page.html",
  );
  // The markup holds no words of its own outside them, but the noscript
  // line and the document's title for a browser that runs no script.
  const body = markup.slice(markup.indexOf('<main>'), markup.indexOf('</main>'));
  const left = body
    .replace(/@PILE_TRICK_[A-Z]+@/g, '')
    .replace(/<[^>]*>/g, ' ')
    .trim()
    .split(/\s+/)
    .filter(Boolean);
  assert.deepEqual(left, [], 'no word in the markup');
});
