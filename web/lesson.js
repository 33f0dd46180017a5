// SPDX-License-Identifier: MIT
// "How did I know?": this very game explained, step by step, from its
// own three tables and the three answers given, as the run's look back
// has them.  Each answer keeps, of the numbers still possible, those in
// the pile answered: 27, then 9, then 3, then 1.  It reasons from what
// was shown and answered alone, not from how the program deals.  Plain
// JavaScript, inlined into the page at build time, and loaded by the
// tests in Node (its DOM only in a browser).
var pileTrickLesson = (function () {
  'use strict';
  var words = typeof pileTrickWords === 'object' ? pileTrickWords : require('./words.js');
  var terminal = typeof pileTrickTerminal === 'object' ? pileTrickTerminal : require('./terminal.js');

  // The three steps of a game (back: the run's lookBack): at each, its
  // table, the pile answered, the numbers still possible after that
  // answer, and what the step says.
  function steps(back) {
    var possible = null;
    return back.tables.map(function (shown, k) {
      possible = shown.table[shown.answered - 1].filter(function (number) {
        return possible === null || possible.indexOf(number) >= 0;
      });
      return { table: shown.table, answered: shown.answered, possible: possible,
               says: words.step(k, shown.answered, possible) };
    });
  }

  // One step as the page shows it: its heading, its table with the pile
  // answered shaded and the numbers still possible marked, and its words.
  function drawStep(document, step, k) {
    var element = document.createElement('section');
    element.dataset.step = String(k + 1);
    element.className = 'step';
    element.appendChild(document.createElement('h3')).textContent = words.stepTitle(k);
    var table = element.appendChild(document.createElement('table'));
    terminal.pileTable(table, step.table, step.answered, function (td, number) {
      var holder = step.possible.indexOf(number) >= 0 ? td.appendChild(document.createElement('mark')) : td;
      holder.textContent = String(number);
    });
    element.appendChild(document.createElement('p')).textContent = step.says;
    return element;
  }

  // Draws the lesson anew into place: the three steps, then why it must
  // work.  With one (0 to 3), only that one is on view, as on a board.
  function draw(place, back, one) {
    var document = place.ownerDocument;
    place.textContent = '';
    var panels = steps(back).map(function (step, k) { return place.appendChild(drawStep(document, step, k)); });
    var why = place.appendChild(document.createElement('section'));
    why.className = 'step';
    why.appendChild(document.createElement('h3')).textContent = words.stepTitle(3);
    words.why.forEach(function (text) { why.appendChild(document.createElement('p')).textContent = text; });
    panels.push(why);
    panels.forEach(function (panel, k) { panel.hidden = one !== undefined && one !== k; });
  }

  return { steps: steps, draw: draw };
})();
if (typeof module === 'object') {
  module.exports = pileTrickLesson;
}
