// SPDX-License-Identifier: MIT
// The page's reader of the program's screens (web/screens.js), in Node,
// with no browser: against what the program itself printed, played as
// the page plays it, with the page's clock and rand (the reference
// program), whose path PILE_TRICK_REFERENCE gives.
//   PILE_TRICK_REFERENCE=... node --test screens.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import * as screens from '../../web/screens.js';
import { native } from './native.mjs';
import { tableOf } from './tables.mjs';

const reference = process.env.PILE_TRICK_REFERENCE;
assert.ok(reference, 'PILE_TRICK_REFERENCE names the reference program');

// The output of one run given all its input at once, at a clock's second.
const printed = (input, clock) => native(reference, input, clock).output;

// A spectator who thinks of number and answers, at each question, the
// pile that holds it, reading each screen as it comes: the reader is the
// only eye.  Resolves to the whole output; a reader that never sees a
// whole question, or the number named, leaves the game waiting, which
// fails after a while with what was read.
function spectator(number, clock) {
  return new Promise((resolve, reject) => {
    const child = spawn(reference, [], { env: { PILE_TRICK_CLOCK: String(clock) } });
    let output = '';
    const stuck = setTimeout(() => {
      child.kill();
      reject(
        new Error(
          `number ${number}: the game waits, and the reader saw ` +
            JSON.stringify(
              screens
                .read(output)
                .map(({ kind, question, number }) => ({ kind, question, number })),
            ),
        ),
      );
    }, 10000);
    let answers = 0;
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (text) => {
      output += text;
      const read = screens.read(output);
      const last = read[read.length - 1];
      if (
        last &&
        last.kind === 'question' &&
        last.table &&
        last.question > answers &&
        output.endsWith('type 3 and press ENTER\n\n')
      ) {
        answers = last.question;
        child.stdin.write(`${screens.pileOf(last.table, number)}\n`);
      } else if (last && last.kind === 'closing' && last.number !== null) {
        child.stdin.end('7\n');
      }
    });
    child.on('error', reject);
    child.on('close', () => {
      clearTimeout(stuck);
      resolve(output);
    });
  });
}

test('every number a spectator can think of is named, and each table read as its lines show it', async () => {
  for (let number = 1; number <= 27; number++) {
    const output = await spectator(number, 1767225600 + number);
    const read = screens.read(output);
    assert.deepEqual(
      read.map((screen) => screen.kind),
      ['question', 'question', 'question', 'closing'],
      `number ${number}`,
    );
    assert.deepEqual(
      read.slice(0, 3).map((screen) => screen.question),
      [1, 2, 3],
    );
    for (const screen of read.slice(0, 3)) {
      assert.deepEqual(
        screen.table,
        tableOf(output.slice(screen.start)),
        `number ${number}, question ${screen.question}`,
      );
      assert.deepEqual(
        screen.table.flat().sort((a, b) => a - b),
        Array.from({ length: 27 }, (_, i) => i + 1),
      );
      cellsHold(output, screen);
    }
    assert.equal(read[3].number, number, 'the number the closing screen names');
    assert.deepEqual(
      screens.answered(read),
      read.slice(0, 3).map((screen) => screens.pileOf(screen.table, number)),
    );
  }
});

// Each cell where the reader says it stands: the table's headings and
// numbers, each with the tab after it, with nothing but line ends and the
// rule between them, and the table ending after its ninth row.
function cellsHold(output, screen) {
  const what = `question ${screen.question}`;
  assert.equal(screen.cells.length, 30, what);
  let at = screen.start;
  for (const cell of screen.cells) {
    const between = output.slice(at, cell.from);
    assert.ok(
      ['', '\n', `\n${'-'.repeat(43)}\n`].includes(between),
      `${what}: ${JSON.stringify(between)}`,
    );
    const text = output.slice(cell.from, cell.to);
    const expected =
      cell.row === 0
        ? `P${cell.pile}${cell.pile < 3 ? '\t' : ''}`
        : `${String(screen.table[cell.pile - 1][cell.row - 1]).padStart(2)}\t`;
    assert.equal(text, expected, `${what}, pile ${cell.pile}, row ${cell.row}`);
    at = cell.to;
  }
  assert.equal(output.slice(at, screen.end), '\n', `${what}: the table ends with its ninth row`);
  assert.equal(
    screen.end,
    screen.start + output.slice(screen.start).split('\n').slice(0, 11).join('\n').length + 1,
  );
}

test('answers typed ahead on one line take the program through each screen, counted once', () => {
  const output = printed('1 3 2\nq\n', 1767225600);
  const read = screens.read(output);
  assert.deepEqual(
    read.map((screen) => screen.question || screen.kind),
    [1, 2, 3, 'closing'],
  );
  assert.deepEqual(screens.answered(read), [1, 3, 2]);
});

test('an answer that does not count shows no new screen', () => {
  const read = screens.read(printed('0\n4\n-1\n2\n', 1767225600));
  assert.deepEqual(
    read.map((screen) => screen.question),
    [1, 2],
  );
  assert.equal(read[1].table.length, 3);
});

test('where the input ends, the last screen is the question it ended at, and nothing is answered', () => {
  for (const [input, questions] of [
    ['', 1],
    ['2\n', 2],
    ['2\n2\n', 3],
  ]) {
    const read = screens.read(printed(input, 1767225600));
    assert.deepEqual(
      read.map((screen) => screen.question),
      Array.from({ length: questions }, (_, i) => i + 1),
      input,
    );
    assert.deepEqual(screens.answered(read), []);
  }
});

test('a screen still being written is read as far as it goes', () => {
  const output = printed('2\n2\n2\n', 1767225600);
  const closing = screens.read(output)[3];
  const partial = screens.read(output.slice(0, closing.start + 40));
  assert.equal(partial[3].kind, 'closing');
  assert.equal(partial[3].number, null);
  const first = output.indexOf('\n', output.indexOf('\n', output.indexOf('\n') + 1) + 1);
  assert.equal(screens.read(output.slice(0, first))[0].table, null);
  assert.equal(screens.read(output.slice(0, first))[0].cells, null);
});
