// SPDX-License-Identifier: MIT
// The page's terminal: the program's output, byte for byte, in the
// screen element, with the player's echoes among it; the latest screen
// alone on view, as a terminal shows it once the blank lines have
// scrolled the others away, and a question's piles drawn so that a tap
// answers them.  It draws what the reader of the screens says, and reads
// the text of no screen itself.  Its DOM is a browser's; what it decides
// is tested in Node.
// Nobody reads a pasted page of text back: an echo longer than this is
// shown as its start, its end and its length.
const echoMost = 80;

// The echo on view of a line the player sent, Enter's newline kept, in
// the words of say (words.js's speaker).
export function echoed(text, say) {
  if (text.length <= echoMost) {
    return text;
  }
  const line = text.replace(/\n$/, '');
  const echo = say.longEcho(line.slice(0, 40), line.slice(-20), line.length);
  return echo + (line.length < text.length ? '\n' : '');
}

// The pile whose column holds the point x across the table, given the
// middle of each pile's numbers (centres, left to right): each column
// is centred on its numbers and reaches halfway to the next, so that a
// tap that misses a number answers the nearer pile; the outer columns
// reach as far beyond.  0 outside them all.
export function pileAt(x, centres) {
  const half = centres.length > 1 ? (centres[1] - centres[0]) / 2 : 0;
  for (let p = 0; p < centres.length; p++) {
    if (x >= centres[p] - half && x < centres[p] + half) {
      return p + 1;
    }
  }
  return 0;
}

// A terminal in the screen element, empty: the element of the screen on
// view (page), and where in the output that screen begins.
export function create(screen) {
  screen.textContent = '';
  const term = { screen, page: screen.ownerDocument.createElement('span'), start: -1 };
  screen.appendChild(term.page);
  return term;
}

// Appends what the program wrote, or, as an element of its own, what
// the player typed (and the page's words for an echo, say), to the
// screen on view: only the latest echo shows.
export function show(term, text, typed, say) {
  const page = term.page;
  const document = page.ownerDocument;
  if (typed) {
    page.querySelectorAll('.typed').forEach((old) => {
      old.hidden = true;
    });
    const echo = document.createElement('span');
    echo.className = 'typed';
    echo.textContent = echoed(text, say);
    // A long line's length is told in the page's words, not the program's.
    if (echo.textContent !== text) {
      echo.lang = say.tag;
    }
    page.appendChild(echo);
  } else if (page.lastChild && page.lastChild.nodeType === 3) {
    page.lastChild.appendData(text);
  } else {
    page.appendChild(document.createTextNode(text));
  }
}

// Moves the first count characters of the program's text on the page
// (and the echoes among them) into the element to.  A split never falls
// inside an element of the program's text, which a screen's own
// drawing makes, and which no other screen shares.
function moveText(term, count, to) {
  let left = count;
  while (left > 0) {
    const node = term.page.firstChild;
    if (node.nodeType === 3) {
      if (node.length > left) {
        node.splitText(left);
      }
      left -= node.length;
    } else if (!node.classList.contains('typed')) {
      left -= node.textContent.length;
    }
    to.appendChild(node);
  }
}

// The table of the question on view, from where the reader says its
// cells stand: each pile's heading and numbers (with the tab after each)
// an element of its own, so that a tap in a pile's column answers it;
// the rule under the headings clipped to the screen, and what follows
// the table smaller.  The text stays byte for byte as written.
function drawTable(term, screen, output) {
  const document = term.page.ownerDocument;
  const node = term.page.firstChild;
  if (!screen.cells || !node || node.nodeType !== 3 || node.length < screen.end - screen.start) {
    return;
  }
  if (node.length > screen.end - screen.start) {
    const tail = document.createElement('span');
    tail.className = 'tail';
    term.page.insertBefore(tail, node.nextSibling);
    tail.appendChild(node.splitText(screen.end - screen.start));
  }
  const table = document.createDocumentFragment();
  const span = (text, className) => {
    const part = document.createElement('span');
    if (className) {
      part.className = className;
    }
    part.textContent = text;
    return table.appendChild(part);
  };
  // Between the cells stand only line ends, and the rule.
  let from = screen.start;
  const upTo = (to) => {
    output
      .slice(from, to)
      .split('\n')
      .forEach((line, k) => {
        if (k > 0) {
          table.appendChild(document.createTextNode('\n'));
        }
        if (line) {
          span(line, 'rule');
        }
      });
    from = to;
  };
  screen.cells.forEach((cell) => {
    upTo(cell.from);
    span(output.slice(cell.from, cell.to), '').dataset.pile = String(cell.pile);
    from = cell.to;
  });
  upTo(screen.end);
  term.page.replaceChild(table, node);
}

// The blank lines below the closing screen's drawing only push the
// buttons away: they stay in the element, hidden.
function hideBlankTail(term) {
  const last = term.page.lastChild;
  const blank = last && last.nodeType === 3 && /\n\n+$/.exec(last.data);
  if (blank) {
    const tail = term.page.ownerDocument.createElement('span');
    tail.hidden = true;
    tail.appendChild(last.splitText(last.length - blank[0].length + 1));
    term.page.appendChild(tail);
  }
}

// Shows the latest screen the reader says there is alone, the earlier
// ones kept in the element, hidden, so that it holds all the program
// wrote.  Whether a new screen came on view.
export function turnPage(term, screen, output) {
  if (!screen || screen.start <= term.start) {
    return false;
  }
  const past = term.page.ownerDocument.createElement('span');
  past.hidden = true;
  moveText(term, screen.start - Math.max(term.start, 0), past);
  term.screen.insertBefore(past, term.page);
  term.start = screen.start;
  if (screen.kind === 'question') {
    drawTable(term, screen, output);
  } else {
    hideBlankTail(term);
  }
  return true;
}

// The pile a tap at (x, y) in the window answers: one across the lines
// of the question's table on view, in a pile's column (pileAt); 0 for
// a tap anywhere else.  A heading and a number are the same width, and
// stand the same under one another.
export function pileTapped(term, x, y) {
  const cells = term.page.querySelectorAll('[data-pile]');
  if (cells.length < 30) {
    return 0;
  }
  const top = cells[0].getBoundingClientRect().top;
  const bottom = cells[cells.length - 1].getBoundingClientRect().bottom;
  const range = term.page.ownerDocument.createRange();
  const centres = [0, 1, 2].map((p) => {
    range.setStart(cells[p].firstChild, 0);
    range.setEnd(cells[p].firstChild, 2);
    const box = range.getBoundingClientRect();
    return box.left + box.width / 2;
  });
  return y >= top && y < bottom ? pileAt(x, centres) : 0;
}

// Fills the element table with the three piles (each top to bottom, nine
// numbers or fewer), as every table of them the page shows: the piles as
// column headers in the words of say, the one answered (1 to 3, or 0)
// said and shaded, and each cell filled by fill(td, number, row, pile).
// Its piles stand left to right as the program prints them, in a page
// that reads right to left too; its words, the caption given it and the
// headers, read as the page's do.
export function pileTable(table, piles, answered, say, fill) {
  const document = table.ownerDocument;
  table.dir = 'ltr';
  if (table.caption) {
    table.caption.dir = say.dir;
  }
  const head = table.createTHead().insertRow();
  piles.forEach((numbers, pile) => {
    const th = head.appendChild(document.createElement('th'));
    th.scope = 'col';
    th.textContent = say.pileHeading(pile + 1, answered);
    th.dir = say.dir;
    th.classList.toggle('chosen', pile + 1 === answered);
  });
  const body = table.createTBody();
  for (let row = 0; row < piles[0].length; row++) {
    const tr = body.insertRow();
    piles.forEach((numbers, pile) => {
      const td = tr.insertCell();
      td.classList.toggle('chosen', pile + 1 === answered);
      fill(td, numbers[row], row, pile);
    });
  }
  return table;
}

// What a screen reader has of the question on view, which the screen
// itself hides from it: the table as a table, its piles the column
// headers, under the question it asks; and each pile button's numbers,
// as its description (into places.table and places.piles), in the
// words of say.  Nothing, at any other screen.
export function describe(places, screen, say) {
  const table = screen && screen.kind === 'question' ? screen.table : null;
  const key = table ? `${say.code}:${screen.question}:${table.join(';')}` : '';
  if (places.table.dataset.shows === key) {
    return;
  }
  places.table.dataset.shows = key;
  places.table.textContent = '';
  places.piles.forEach((element, pile) => {
    element.textContent = table ? table[pile].join(', ') : '';
  });
  // (An empty table would still stand in a screen reader's tree.)
  places.table.hidden = !table;
  if (!table) {
    return;
  }
  places.table.createCaption().textContent = say.questionName(screen.question);
  pileTable(places.table, table, 0, say, (td, number) => {
    td.textContent = String(number);
  });
}
