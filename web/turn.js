// SPDX-License-Identifier: MIT
// "Your turn": the puzzle the page plays on the player, as the run's
// turnBack says: the page's three tables, each with the pile it answered
// shaded, its cells to tap for a guess; what the page says of the guess;
// and, for a guess that missed, the steps that find the number.  Its DOM
// is a browser's.
import { cellTable } from './lookback.js';
import { steps, drawStep } from './lesson.js';
import { pileTable } from './terminal.js';

// Draws the puzzle anew in places (its tables, what the page says, the
// steps, and the form for a guess typed), or says that the page still
// plays it, in the words of say; each cell calls guessed(number, where).
export function draw(places, puzzle, say, guessed) {
  const document = places.tables.ownerDocument;
  places.tables.textContent = '';
  places.steps.textContent = '';
  places.says.textContent = puzzle ? puzzle.says : say.thinking;
  places.form.hidden = !puzzle;
  if (!puzzle) {
    return;
  }
  const marks = {
    named: puzzle.revealed ? puzzle.thought : null,
    mine: puzzle.guess,
    tapped: puzzle.tapped,
  };
  const drawn = puzzle.tables.map((shown, k) => {
    const table = cellTable(document, shown, k, marks, say, guessed);
    places.tables.appendChild(table.wrapper);
    return table;
  });
  // The cell tapped keeps the focus, drawn anew.
  const cell = puzzle.tapped;
  if (cell) {
    drawn[cell.table].cells[cell.row][cell.pile].focus();
  }
  if (puzzle.revealed && !puzzle.right) {
    steps(puzzle, say, 'me').forEach((step, k) => {
      places.steps.appendChild(drawStep(document, step, k, say));
    });
  }
}

// The worksheet, anew in place, from its puzzles (the run's sheetBack):
// on its first page each puzzle's three tables, the pile the page
// answered shaded, and a box for the number; on the second, the answers.
// In the words of say.
export function drawSheet(place, puzzles, say) {
  const document = place.ownerDocument;
  const add = (parent, tag, text) => {
    const element = parent.appendChild(document.createElement(tag));
    if (text !== undefined) {
      element.textContent = text;
    }
    return element;
  };
  place.textContent = '';
  add(place, 'h2', say.sheet.title);
  add(place, 'p', say.sheet.intro);
  puzzles.forEach((puzzle, k) => {
    const part = add(place, 'section');
    part.className = 'puzzle';
    add(part, 'h3', say.sheet.puzzle(k));
    const tables = add(part, 'div');
    tables.className = 'tables';
    for (const shown of puzzle.tables) {
      const table = add(tables, 'table');
      table.createCaption().textContent = shown.caption;
      pileTable(table, shown.table, shown.answered, say, (td, number) => {
        td.textContent = String(number);
      });
    }
    add(part, 'p', say.sheet.box).className = 'box';
  });
  const answers = add(place, 'section');
  answers.className = 'answers';
  add(answers, 'h2', say.sheet.answers);
  const list = add(answers, 'ol');
  for (const puzzle of puzzles) {
    add(list, 'li', String(puzzle.thought));
  }
}
