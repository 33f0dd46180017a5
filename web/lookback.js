// SPDX-License-Identifier: MIT
// The look back: the three tables the player answered, as the run's
// lookBack says, the named number marked in each and the pile answered
// shaded; and the number the player says is theirs.  Each table is one
// Tab stop, its cells reached with the arrow keys.  Its DOM is a
// browser's; where a key moves is tested in Node.
import { pileTable } from './terminal.js';

const moves = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };

// Where an arrow key takes the focus from a cell of a table (cell: its
// row 0 to 8 and pile 0 to 2): the cell beside, staying at the table's
// edge; null for any other key.
export function move(cell, key) {
  const by = moves[key];
  if (!by) {
    return null;
  }
  return {
    row: Math.min(8, Math.max(0, cell.row + by[0])),
    pile: Math.min(2, Math.max(0, cell.pile + by[1])),
  };
}

// One table of the look back (shown, the k-th), its cells buttons that
// call tapped(number, where) and are reached by the arrow keys; marked,
// as back says, the number named and the player's (mine), and its one
// Tab stop where they tapped in it, or at the number named, or at the
// top of the pile answered; its headings in the words of say.  "Your
// turn" draws its tables so too.
export function cellTable(document, shown, k, back, say, tapped) {
  const given = shown.answered - 1;
  const wrapper = document.createElement('div');
  wrapper.className = 'lookback-table';
  const element = document.createElement('table');
  element.createCaption().textContent = shown.caption;
  const cells = [[], [], [], [], [], [], [], [], []];
  pileTable(element, shown.table, shown.answered, say, (td, number, row, pile) => {
    const button = td.appendChild(document.createElement('button'));
    button.type = 'button';
    button.tabIndex = -1;
    let holder = button;
    if (number === back.named || number === back.mine) {
      holder = button.appendChild(document.createElement('mark'));
      holder.classList.toggle('yours', number === back.mine);
    }
    holder.textContent = String(number);
    const here = { table: k, row, pile };
    button.addEventListener('click', () => tapped(number, here));
    cells[row][pile] = button;
  });
  // The one Tab stop: the cell tapped, or the named number's, which is
  // in the pile answered.
  const named = { row: Math.max(0, shown.table[given].indexOf(back.named)), pile: given };
  const stop = back.tapped && back.tapped.table === k ? back.tapped : named;
  cells[stop.row][stop.pile].tabIndex = 0;
  element.addEventListener('keydown', (event) => {
    const from = document.activeElement;
    cells.forEach((buttons, y) => {
      const x = buttons.indexOf(from);
      const to = x >= 0 && from.tabIndex === 0 ? move({ row: y, pile: x }, event.key) : null;
      if (to) {
        event.preventDefault();
        from.tabIndex = -1;
        cells[to.row][to.pile].tabIndex = 0;
        cells[to.row][to.pile].focus();
      }
    });
  });
  wrapper.appendChild(element);
  return { wrapper, cells };
}

// Draws the look back anew in places (its tables, what the trick
// named, the reply to the player's number and where it goes when no
// table was tapped), in the words of say, each cell calling
// tapped(number, where).  Where they tapped, the reply stands beside
// that table, and the cell keeps the focus.
export function draw(places, back, say, tapped) {
  const document = places.tables.ownerDocument;
  // The reply out of the tables first, which are drawn anew.
  places.home.after(places.reply);
  places.tables.textContent = '';
  const drawn = back.tables.map((shown, k) => {
    const table = cellTable(document, shown, k, back, say, tapped);
    places.tables.appendChild(table.wrapper);
    return table;
  });
  places.says.textContent = back.says;
  places.reply.textContent = back.mineSays;
  const cell = back.tapped;
  if (cell) {
    drawn[cell.table].wrapper.appendChild(places.reply);
    drawn[cell.table].cells[cell.row][cell.pile].focus();
  }
}
