// SPDX-License-Identifier: MIT
// The program's output read as the screens it shows, for the page that
// is its terminal: the page draws what these say, and keeps no reading
// of its own.

// Each question screen begins with the table's heading and its rule,
// then nine rows of three numbers, each ended by a tab; the closing
// screen begins with its own heading, and names the number on the
// drawing's fourth line.
const heading = 'P1\tP2\tP3\n';
const closing = ' Your number is :';
const row = /^( ?[0-9]{1,2})\t( ?[0-9]{1,2})\t( ?[0-9]{1,2})\t$/;

// The table of the question screen at start: its three piles, each top
// to bottom; and where each of its cells stands in the output, so that
// the page can draw the piles without reading the text again.  A cell
// is a heading (row 0) or a number (rows 1 to 9) with the tab after it
// (the heading line's last has none), from offset `from` up to `to`.
// Null while the nine rows are not all written.
function tableAt(output, start) {
  const lines = output.slice(start).split('\n');
  if (lines.length < 12) {
    return null;
  }
  const piles = [[], [], []];
  const cells = [];
  let lineStart = start;
  lines.slice(0, 11).forEach((line, r) => {
    let from = lineStart;
    if (r !== 1) {
      line
        .split('\t')
        .slice(0, 3)
        .forEach((text, p) => {
          const to = from + text.length + (r > 0 || p < 2 ? 1 : 0);
          cells.push({ pile: p + 1, row: Math.max(0, r - 1), from, to });
          from = to;
        });
    }
    lineStart += line.length + 1;
  });
  for (let r = 2; r < 11; r++) {
    const numbers = row.exec(lines[r]);
    if (!numbers) {
      return null;
    }
    for (let p = 0; p < 3; p++) {
      piles[p].push(Number(numbers[p + 1]));
    }
  }
  return { piles, cells, end: lineStart };
}

// The number the closing screen at start names, in columns 38 and 39
// of the drawing's fourth line, below the heading and a blank line; or
// null while that line is not yet written.
function namedAt(output, start) {
  const lines = output.slice(start).split('\n');
  const digits = lines.length > 6 ? /^ ?([0-9]{1,2})$/.exec(lines[5].slice(37, 39)) : null;
  return digits ? Number(digits[1]) : null;
}

// Every screen the output holds, in order: a question, counted from 1,
// with its table, its cells and where the table ends; then the closing
// screen with the number it names.  Each says where in the output it
// begins.
export function read(output) {
  const screens = [];
  let from = 0;
  for (;;) {
    const question = output.indexOf(heading, from);
    const reveal = output.indexOf(closing, from);
    if (question >= 0 && (reveal < 0 || question < reveal)) {
      const table = tableAt(output, question);
      screens.push({
        kind: 'question',
        question: screens.length + 1,
        start: question,
        table: table && table.piles,
        cells: table && table.cells,
        end: table && table.end,
      });
      from = question + heading.length;
    } else if (reveal >= 0) {
      screens.push({ kind: 'closing', start: reveal, number: namedAt(output, reveal) });
      return screens;
    } else {
      return screens;
    }
  }
}

// The pile (counted from 1) that holds number in a table, or 0.
export function pileOf(table, number) {
  return table.findIndex((numbers) => numbers.includes(number)) + 1;
}

// The pile answered at each question of a game that the closing screen
// ended: the pile that holds the number named.  By the trick, that
// number is the one that all three answered piles share, so these are
// the piles the program took, whatever was typed.
export function answered(screens) {
  const last = screens[screens.length - 1];
  if (!last || last.kind !== 'closing') {
    return [];
  }
  return screens.slice(0, -1).map((screen) => pileOf(screen.table, last.number));
}
