// SPDX-License-Identifier: MIT
// "How did I know?": this very game explained, step by step, from its
// own three tables and the three answers given, as the run's look back
// has them.  Each answer keeps, of the numbers still possible, those in
// the pile answered: 27, then 9, then 3, then 1.  It reasons from what
// was shown and answered alone, not from how the program deals.  Its
// DOM is a browser's; its steps are tested in Node.
import { pileTable } from './terminal.js';

// The three steps of a game (back: the run's lookBack, or a puzzle's):
// at each, its table, the pile answered, the numbers still possible
// after that answer, and what the step says in the words of say (a
// speaker of words.js), in a voice (say.step's): after a No, the number
// named is the trick's, not the player's.
export function steps(back, say, voice = back.verdict === 'no' ? 'trick' : 'you') {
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
      says: say.step(k, shown.answered, possible, voice),
    };
  });
}

// One step as the page shows it: its heading, its table with the pile
// answered shaded and the numbers still possible marked, and its words
// (say's).
export function drawStep(document, step, k, say) {
  const element = document.createElement('section');
  element.dataset.step = String(k + 1);
  element.className = 'step';
  element.appendChild(document.createElement('h3')).textContent = say.stepTitle(k);
  const table = element.appendChild(document.createElement('table'));
  pileTable(table, step.table, step.answered, say, (td, number) => {
    const holder = step.possible.includes(number)
      ? td.appendChild(document.createElement('mark'))
      : td;
    holder.textContent = String(number);
  });
  element.appendChild(document.createElement('p')).textContent = step.says;
  return element;
}

// Why it must work, with the tidy example after its first paragraph:
// pile 2 of a table in order, dealt out first into the top three rows,
// 14 marked.
function drawWhy(document, say) {
  const element = document.createElement('section');
  element.className = 'step';
  element.appendChild(document.createElement('h3')).textContent = say.stepTitle(3);
  element.appendChild(document.createElement('p')).textContent = say.why[0];
  const example = element.appendChild(document.createElement('table'));
  example.className = 'example';
  example.createCaption().textContent = say.example.caption;
  const dealt = [
    [10, 13, 16],
    [11, 14, 17],
    [12, 15, 18],
  ];
  pileTable(example, dealt, 0, say, (td, number) => {
    const holder = number === 14 ? td.appendChild(document.createElement('mark')) : td;
    holder.textContent = String(number);
  });
  element.appendChild(document.createElement('p')).textContent = say.example.says;
  for (const text of say.why.slice(1)) {
    element.appendChild(document.createElement('p')).textContent = text;
  }
  return element;
}

// Draws the lesson anew into place: after a No, why the trick named
// another number; the three steps, then why it must work.  With one (0
// to 3), only that step is on view, as on a board.  In the words of say.
export function draw(place, back, one, say) {
  const document = place.ownerDocument;
  place.textContent = '';
  if (back.verdict === 'no') {
    const missed = place.appendChild(document.createElement('p'));
    missed.className = 'missed';
    missed.textContent = say.missed(back.mine, back.tables);
  }
  const panels = steps(back, say).map((step, k) =>
    place.appendChild(drawStep(document, step, k, say)),
  );
  panels.push(place.appendChild(drawWhy(document, say)));
  panels.forEach((panel, k) => {
    panel.hidden = one !== undefined && one !== k;
  });
}
