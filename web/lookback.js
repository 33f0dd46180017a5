// SPDX-License-Identifier: MIT
// The look back: the three tables the player answered, as the run's
// lookBack says, the named number marked in each and the pile answered
// shaded; and the number the player says is theirs.  Each table is one
// Tab stop, its cells reached with the arrow keys.  Plain JavaScript,
// inlined into the page at build time, and loaded by the tests in Node
// (its DOM only in a browser).
var pileTrickLookBack = (function () {
  'use strict';
  var terminal = typeof pileTrickTerminal === 'object' ? pileTrickTerminal : require('./terminal.js');
  var moves = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };

  // Where an arrow key takes the focus from a cell of a table (its row 0
  // to 8 and pile 0 to 2): the cell beside, staying at the table's edge;
  // null for any other key.
  function move(at, key) {
    var by = moves[key];
    return by ? { row: Math.min(8, Math.max(0, at.row + by[0])), pile: Math.min(2, Math.max(0, at.pile + by[1])) }
      : null;
  }

  // One table of the look back (shown, with its k), its cells buttons
  // that call tapped(number, where) and are reached by the arrow keys.
  function drawTable(document, shown, k, back, tapped) {
    var given = shown.answered - 1;
    var wrapper = document.createElement('div');
    wrapper.className = 'lookback-table';
    var element = document.createElement('table');
    element.createCaption().textContent = shown.caption;
    var cells = [[], [], [], [], [], [], [], [], []];
    terminal.pileTable(element, shown.table, shown.answered, function (td, number, row, pile) {
      var button = td.appendChild(document.createElement('button'));
      button.type = 'button';
      button.tabIndex = -1;
      var holder = button;
      if (number === back.named || number === back.mine) {
        holder = button.appendChild(document.createElement('mark'));
        holder.classList.toggle('yours', number === back.mine);
      }
      holder.textContent = String(number);
      var here = { table: k, row: row, pile: pile };
      button.addEventListener('click', function () { tapped(number, here); });
      cells[row][pile] = button;
    });
    // The one Tab stop: the cell tapped, or the named number's, which is
    // in the pile answered.
    var at = back.tapped;
    var stop = at && at.table === k ? at : { row: shown.table[given].indexOf(back.named), pile: given };
    cells[stop.row][stop.pile].tabIndex = 0;
    element.addEventListener('keydown', function (event) {
      var from = document.activeElement;
      cells.forEach(function (buttons, y) {
        var x = buttons.indexOf(from);
        var to = x >= 0 && from.tabIndex === 0 ? move({ row: y, pile: x }, event.key) : null;
        if (to) {
          event.preventDefault();
          from.tabIndex = -1;
          cells[to.row][to.pile].tabIndex = 0;
          cells[to.row][to.pile].focus();
        }
      });
    });
    wrapper.appendChild(element);
    return { wrapper: wrapper, cells: cells };
  }

  // Draws the look back anew in places (its tables, what the trick
  // named, the reply to the player's number and where it goes when no
  // table was tapped), each cell calling tapped(number, where).  Where
  // they tapped, the reply stands beside that table, and the cell keeps
  // the focus.
  function draw(places, back, tapped) {
    var document = places.tables.ownerDocument;
    // The reply out of the tables first, which are drawn anew.
    places.home.after(places.reply);
    places.tables.textContent = '';
    var drawn = back.tables.map(function (shown, k) {
      var table = drawTable(document, shown, k, back, tapped);
      places.tables.appendChild(table.wrapper);
      return table;
    });
    places.says.textContent = back.says;
    places.reply.textContent = back.mineSays;
    var at = back.tapped;
    if (at) {
      drawn[at.table].wrapper.appendChild(places.reply);
      drawn[at.table].cells[at.row][at.pile].focus();
    }
  }

  return { move: move, draw: draw };
})();
if (typeof module === 'object') {
  module.exports = pileTrickLookBack;
}
