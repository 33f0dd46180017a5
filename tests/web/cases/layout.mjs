// SPDX-License-Identifier: MIT
// The page at each size: phones, a tablet, zoomed Chromebooks and a
// laptop, and text twice the size: the whole question in view, its lines
// unwrapped, nothing moving from one question to the next.
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import {
  given,
  clock,
  open,
  check,
  waitFor,
  visible,
  compare,
  player,
  question,
  named,
  layout,
  laidOut,
  places,
  windows,
  rowCount,
} from '../harness.mjs';

export const cases = {};

// The phone and zoom sizes: the whole question in view, by taps alone,
// the field never focused; the text as large as the rule allows.
// The blank room under the last line the closing screen shows, in its
// lines: the blank lines the program prints below the drawing only push
// the buttons away.
function blankBelowTheDrawing() {
  const screen = document.getElementById('screen');
  const walk = document.createTreeWalker(screen.lastChild, NodeFilter.SHOW_TEXT);
  let last = null;
  for (let n = walk.nextNode(); n; n = walk.nextNode()) {
    if (/\S/.test(n.data) && !n.parentElement.closest('[hidden]')) last = n;
  }
  const end = last.data.search(/\s*$/);
  const range = document.createRange();
  range.setStart(last, end - 1);
  range.setEnd(last, end);
  const line = parseFloat(getComputedStyle(screen).lineHeight);
  return (screen.getBoundingClientRect().bottom - range.getBoundingClientRect().bottom) / line;
}

for (const [name, window] of Object.entries(windows)) {
  cases[`size_${name}`] = {
    window,
    async play(tab, me) {
      const kind = window.phone && tab.taps ? 'touch' : 'mouse';
      const textSizes = [];
      if (window.phone) {
        check(
          'laid out at the width of the device',
          await tab.evaluate(() => document.documentElement.clientWidth),
          window.width,
        );
      }
      if (await tab.evaluate(() => matchMedia('(pointer: coarse)').matches)) {
        check(
          'the field left alone on a touch screen when the page opens',
          (await me.focused()) === 'answer',
          false,
        );
      }
      await tab.evaluate(() => {
        const field = document.getElementById('answer');
        window.fieldFocusedForTest = document.activeElement === field;
        field.addEventListener('focus', () => {
          window.fieldFocusedForTest = true;
        });
      });
      // (On a phone, tall or short, the table takes the room: How to play
      // is below it.)
      check(
        'How to play before the first answer',
        window.height >= 700 && window.width >= 700
          ? await tab.evaluate(visible, 'how')
          : await tab.evaluate(
              () => document.getElementById('how').getBoundingClientRect().height > 0,
            ),
        true,
      );
      let steady = null;
      for (const k of [1, 2, 3]) {
        await question(tab, k);
        const where = await tab.evaluate(places);
        if (steady) check(`question ${k}: nothing moved since question 1`, where, steady);
        steady = where;
        const got = await laidOut(tab, `question ${k}`);
        check(
          `question ${k}: the pile buttons in one row`,
          await tab.evaluate(rowCount, '#pile1, #pile2, #pile3'),
          1,
        );
        // The field taken without a scroll: the table stays where it was.
        check(`question ${k}: the page not scrolled`, got.scrolled, 0);
        check(`question ${k}: nothing to scroll sideways`, got.sideways, false);
        if (k === 1 && window.least) {
          check(
            `the table's text at ${got.size} px, ${window.least} or more`,
            got.size >= window.least,
            true,
          );
        }
        if (k === 1 && window.pitch) {
          check(
            `the rows ${got.pitch} px apart, ${window.pitch} or more`,
            got.pitch >= window.pitch,
            true,
          );
        }
        textSizes.push(got.size);
        await me.press(`pile${k}`, { kind });
        if (kind === 'touch')
          check(`the focus after tap ${k}`, (await me.focused()) === 'answer', false);
      }
      await named(tab);
      const end = await tab.evaluate(layout);
      check(
        'the closing screen: each line of the elephant on one line',
        end.counts,
        Array(15).fill(1),
      );
      check('the closing screen: nothing to scroll sideways', end.sideways, false);
      for (const id of ['screen', 'finish', 'look']) {
        check(`the closing screen: ${id} in view`, await tab.evaluate(visible, id), true);
      }
      const blank = await tab.evaluate(blankBelowTheDrawing);
      check(
        `the closing screen: ${blank.toFixed(1)} lines blank below the drawing, under one`,
        blank < 1,
        true,
      );
      console.log(
        `${name}: the table's text ${textSizes.join(', ')} px, the elephant's ${end.size} px`,
      );
      writeFileSync(
        path.join(given.outputDir, `sizes-${given.engine}-${given.caseName}.txt`),
        `${textSizes[0]} ${end.size}\n`,
      );
      if (kind === 'touch') {
        check(
          'the field focused at any time in a game of taps',
          await tab.evaluate(() => window.fieldFocusedForTest),
          await tab.evaluate(() => !matchMedia('(pointer: coarse)').matches),
        );
      }
      await me.press('look', { kind, sends: '' });
      check(
        'the look back: nothing to scroll sideways',
        (await tab.evaluate(layout)).sideways,
        false,
      );
      if (name === '1280x800') {
        check(
          'the look back: the three tables side by side',
          await tab.evaluate(rowCount, '#tables table'),
          1,
        );
      }
      await me.press('finish', { kind, sends: 'q\n', scroll: true });
      await compare(tab, me, clock, `a game at ${name}`);
    },
  };
}

// Text twice the size: the table no smaller (the window, not the
// reader's text, sets its size: the title's larger text may take a few
// pixels of its height); nothing to scroll sideways.
for (const [name, window] of [
  ['phone', windows['360x640']],
  ['desk', windows['1280x800']],
]) {
  cases[`text_200_${name}`] = {
    window,
    async play(tab, me, url, framed) {
      const normal = (await tab.evaluate(layout)).size;
      await open(tab, `${url}?text200`, framed);
      await me.settle();
      const got = await tab.evaluate(layout);
      check('nothing to scroll sideways at 200 % text', got.sideways, false);
      check('the rule and each row on one line at 200 % text', got.counts, Array(11).fill(1));
      check(
        `the table's text at 200 % (${got.size} px), against ${normal} px at 100 %`,
        // (A window's own scroll bar, where the longer page needs one, may
        // take a few pixels.)
        got.size >= 0.9 * normal,
        true,
      );
      for (const answer of ['1', '1', '1', 'q']) await me.line(answer);
      await compare(tab, me, clock, 'a game at 200 % text');
    },
  };
}

// A window resized (a phone put on its side, a tablet turned) sizes the
// table anew at once, before any answer: as a page opened at that size
// has it.
cases.resized = {
  window: windows['844x390'],
  async play(tab, me, url) {
    const before = (await tab.evaluate(layout)).size;
    await tab.resize(1024, 768, { phone: true });
    await waitFor(
      tab,
      'the table sized anew',
      (size) => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) !== size,
      [before],
      3000,
    ).catch(() => {});
    const resized = await tab.evaluate(layout);
    check('the rule and each row on one line once resized', resized.counts, Array(11).fill(1));
    for (const id of ['screen', 'pile1', 'pile2', 'pile3']) {
      check(`${id} in view once resized`, await tab.evaluate(visible, id), true);
    }
    // (Another address of the page: each is asked for once.)
    await open(tab, `${url}?opened`);
    const next = player(tab);
    await next.settle();
    const opened = await tab.evaluate(layout);
    check(
      `the table at ${resized.size} px once resized, as opened at that size`,
      resized.size,
      opened.size,
    );
    check(`a size of its own for each window (${before} px before)`, opened.size !== before, true);
    for (const answer of ['1', '2', '3', 'q']) await next.line(answer);
    await compare(tab, next, clock, 'a game in a window resized');
  },
};

// A small window with a mouse and large text, where the field stands out
// of view below the piles: the person scrolls to the piles and clicks
// them, and the page does not move under the pointer when the field
// takes the focus for the next answer.
cases.text_200_mouse = {
  window: { width: 360, height: 640 },
  async play(tab, me, url, framed) {
    await open(tab, `${url}?text200`, framed);
    await me.settle();
    for (const k of [1, 2, 3]) {
      await question(tab, k);
      // (The person scrolls to the pile, as with a mouse's wheel.)
      await tab.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        if (r.bottom > innerHeight) scrollBy(0, r.bottom - innerHeight + 8);
      }, `pile${k}`);
      const scrolled = await tab.evaluate(() => scrollY);
      await me.press(`pile${k}`);
      // (The closing screen is another page's length, with the reveal.)
      if (k < 3)
        check(
          `question ${k}: the page where the person left it`,
          await tab.evaluate(() => scrollY),
          scrolled,
        );
      check(`question ${k}: the field focused for the next answer`, await me.focused(), 'answer');
    }
    await named(tab);
    await me.line('q');
    await compare(tab, me, clock, 'a game of clicks in a small window at 200 % text');
  },
};

// No size drifts: an answer that does not count leaves the table's size
// as it was when the window turns and back, and when the class view
// begins: in the class view, whose table is as large as the board's
// height allows, measured before any such answer.  (Full screen is
// refused: a window turned leaves full screen, and with it the view.)
cases.refit_after_ignored = {
  window: { width: 1920, height: 1080 },
  refuseFullScreen: true,
  async play(tab, me) {
    const size = async () => (await tab.evaluate(layout)).size;
    const sizedAs = (was) =>
      parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) === was;
    await me.press('board', { sends: '' });
    const board = await size();
    await me.line('7');
    await tab.resize(1080, 1920);
    await waitFor(
      tab,
      'the table sized for the turned board',
      (was) => !sizedAs(was),
      [board],
      3000,
    ).catch(() => {});
    await tab.resize(1920, 1080);
    await waitFor(tab, 'the table sized anew', sizedAs, [board], 3000).catch(() => {});
    check('the table after an answer that did not count and a turn', await size(), board);
    await me.press('board', { sends: '' });
    await me.line('8');
    await me.press('board', { sends: '' });
    check('the class view begun after an answer that did not count', await size(), board);
    await me.press('board', { sends: '' });
    for (const answer of ['1', '2', '3', 'q']) await me.line(answer);
    await compare(tab, me, clock, 'a game with answers that did not count, refitted');
  },
};
