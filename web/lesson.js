// SPDX-License-Identifier: MIT
// "How did I know?": this very game explained, step by step, from its
// own three tables and the three answers given, as the run's look back
// has them.  Each answer keeps, of the numbers still possible, those in
// the pile answered: 27, then 9, then 3, then 1.  It reasons from what
// was shown and answered alone, not from how the program deals.  Its
// DOM is a browser's; its steps are tested in Node.
import * as words from './words.js';
import { pileTable } from './terminal.js';

// The three steps of a game (back: the run's lookBack): at each, its
// table, the pile answered, the numbers still possible after that
// answer, and what the step says.
export function steps(back) {
  let possible = null;
  return back.tables.map((shown, k) => {
    const before = possible;
    possible = shown.table[shown.answered - 1].filter(
      (number) => before === null || before.includes(number),
    );
    return {
      table: shown.table,
      answered: shown.answered,
      possible,
      says: words.step(k, shown.answered, possible),
    };
  });
}

// One step as the page shows it: its heading, its table with the pile
// answered shaded and the numbers still possible marked, and its words.
function drawStep(document, step, k) {
  const element = document.createElement('section');
  element.dataset.step = String(k + 1);
  element.className = 'step';
  element.appendChild(document.createElement('h3')).textContent = words.stepTitle(k);
  const table = element.appendChild(document.createElement('table'));
  pileTable(table, step.table, step.answered, (td, number) => {
    const holder = step.possible.includes(number)
      ? td.appendChild(document.createElement('mark'))
      : td;
    holder.textContent = String(number);
  });
  element.appendChild(document.createElement('p')).textContent = step.says;
  return element;
}

// Draws the lesson anew into place: the three steps, then why it must
// work.  With one (0 to 3), only that one is on view, as on a board.
export function draw(place, back, one) {
  const document = place.ownerDocument;
  place.textContent = '';
  const panels = steps(back).map((step, k) => place.appendChild(drawStep(document, step, k)));
  const why = place.appendChild(document.createElement('section'));
  why.className = 'step';
  why.appendChild(document.createElement('h3')).textContent = words.stepTitle(3);
  words.why.forEach((text) => {
    why.appendChild(document.createElement('p')).textContent = text;
  });
  panels.push(why);
  panels.forEach((panel, k) => {
    panel.hidden = one !== undefined && one !== k;
  });
}
