// SPDX-License-Identifier: MIT
// The size of the screen's text: as large as its widest line that must
// not wrap allows (a question's table, or the elephant), and no larger
// than the window's height allows with the answers in view.  The
// arithmetic is given what was measured, and is tested in Node; fit
// measures the page.

// A question's table is as large as its own lines allow, the tab after
// each row's last number included: 24 columns.  Its rule is clipped.
const tableColumns = 24;

// The largest size, from size down, at which the widest line fits the
// room across, given widthAt(size), that line's width as drawn at a
// size.  Each try scales the size by what was missing, a little under,
// as some engines round a glyph's advance to the size; four at most.
export function widthSize(size, room, widthAt) {
  let tried = size;
  for (let tries = 0; tries < 4; tries++) {
    const wide = widthAt(tried);
    if (wide <= room) {
      break;
    }
    tried = Math.floor((10 * tried * room) / wide) / 10 - 0.1;
  }
  return tried;
}

// The size, from size down to no less than least, at which the screen
// fits the window's height, given heightAt(size): the screen's height
// at that size, the height it may take (tall), and the height of the
// part that keeps its own size (kept).  Sizes are tried to a tenth of
// a pixel; four at most.  The size last tried.
export function heightSize(size, least, heightAt) {
  let next = size;
  let tried = size;
  for (let tries = 0; tries < 4; tries++) {
    tried = Math.floor(10 * next) / 10;
    const got = heightAt(tried);
    if (got.height <= got.tall) {
      break;
    }
    next = Math.max(least, (next * (got.tall - got.kept)) / (got.height - got.kept));
  }
  return tried;
}

// The bottom of the lowest of the answers' controls, which must stay in
// view below the screen, given each one's bottom (0 for none shown).
export function lowest(bottoms) {
  return Math.max(0, ...bottoms);
}

// What the fit keeps from one question to the next of a run: the size
// and height the first question's screen set, the height of its lines
// below the table (tail), and for which window and view (key); nothing
// held yet.
export function held() {
  return { key: null, size: '', height: '', tail: '' };
}

// Sizes the screen on view (shown, as the run's view says it) in the
// page: places gives the screen's section (play), the controls beside
// or below it, the answers' controls, and how to play (more).  From
// one question to the next nothing moves: the first question's screen,
// whose words are the longest, sets the size and the height for the
// others (kept in keep, as held made it), until the window or the view
// changes; what is typed that does not count, a paste too, grows no
// question's screen: lines past that height are cut off below.
export function fit(keep, term, shown, places) {
  const now = shown.screen;
  const screen = term.screen;
  const window = screen.ownerDocument.defaultView;
  const root = screen.ownerDocument.documentElement;
  if (!now || term.start < 0) {
    return;
  }
  const rem = parseFloat(window.getComputedStyle(root).fontSize);
  const key = [window.innerWidth, window.innerHeight, rem, root.className].join();
  const tail = term.page.querySelector('.tail');
  if (now.kind === 'question' && keep.key === key) {
    screen.style.fontSize = keep.size;
    screen.style.height = keep.height;
    // The later questions' lines are fewer: they take as much room, so
    // that an echo below them starts where the screen ends, and is cut
    // off whole.
    if (tail) {
      tail.style.minHeight = keep.tail;
    }
    return;
  }
  screen.style.height = '';
  // What the player typed is no part of the screen's size: an echo below
  // a question is cut off, and a refit after one must give the size
  // before it.
  const echoes = [...term.page.querySelectorAll('.typed')].filter((echo) => !echo.hidden);
  echoes.forEach((echo) => {
    echo.hidden = true;
  });
  const lines = shown.output.slice(now.start).split('\n');
  const widest =
    now.kind === 'closing' ? Math.max(...lines.map((line) => line.length)) : tableColumns;
  const style = window.getComputedStyle(screen);
  const room =
    places.play.clientWidth -
    1 -
    parseFloat(style.paddingLeft) -
    parseFloat(style.paddingRight) -
    parseFloat(style.borderLeftWidth) -
    parseFloat(style.borderRightWidth);
  const probe = screen.ownerDocument.createElement('span');
  probe.style.whiteSpace = 'pre';
  probe.textContent = '0'.repeat(widest);
  screen.appendChild(probe);
  // As large as the room across allows (a monospace digit is half its
  // size wide or more), and, to fit the window's height, no smaller
  // than three quarters of the reader's text size.
  const size = widthSize((2 * room) / widest, room, (tried) => {
    probe.style.fontSize = `${tried}px`;
    return probe.getBoundingClientRect().width;
  });
  probe.remove();
  const beside =
    places.play.getBoundingClientRect().top === places.controls.getBoundingClientRect().top;
  // The lines below a question's table keep their own size, and the
  // screen's padding and border theirs: only the rest of it shrinks.
  const edges =
    parseFloat(style.paddingTop) +
    parseFloat(style.paddingBottom) +
    parseFloat(style.borderTopWidth) +
    parseFloat(style.borderBottomWidth);
  // Below the screen, the page's own margin, and a pixel for rounding.
  const bottom = 1 + parseFloat(window.getComputedStyle(screen.closest('main')).paddingBottom);
  const fitted = (inView) =>
    heightSize(size, Math.min(size, 0.75 * rem), (tried) => {
      screen.style.fontSize = `${tried}px`;
      const box = screen.getBoundingClientRect();
      const below = beside
        ? 0
        : lowest(inView.map((element) => element.getBoundingClientRect().bottom)) - box.bottom;
      return {
        height: box.height,
        tall: window.innerHeight - bottom - (box.top + window.scrollY) - below,
        kept: edges + (tail ? tail.getBoundingClientRect().height : 0),
      };
    });
  // Below the screen, how to play stays in view too where the table can
  // still be 1.4 times the reader's text size with it (a tablet); the
  // answers' controls stay in view in any case.
  if (fitted(places.answers.concat(places.more)) < 1.4 * rem) {
    fitted(places.answers);
  }
  echoes.forEach((echo) => {
    echo.hidden = false;
  });
  if (now.kind === 'question') {
    keep.key = key;
    keep.size = screen.style.fontSize;
    keep.height = `${screen.getBoundingClientRect().height}px`;
    keep.tail = tail ? `${tail.getBoundingClientRect().height}px` : '';
    screen.style.height = keep.height;
  } else {
    keep.key = null;
  }
}
