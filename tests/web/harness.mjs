// SPDX-License-Identifier: MIT
// What every browser case shares: a server for the page (which counts
// every request), with the clock frozen; the checks; a person at the
// page, who taps, clicks and types and saves a screenshot of each
// screen; and what the page shows, read as a person sees it.  What the
// page shows as the program's output, with the player's echoes left out,
// must be byte for byte what the native program writes given the same
// input, clock and rand (the reference), and its exit status the same.
// The cases are in the files of cases/, by topic; play.mjs runs them.
import { readFileSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { keys } from './browsers.mjs';
import { native } from './native.mjs';
import { tableOf } from './tables.mjs';
import { speaker } from '../../web/words.js';

export { keys };
// What the run of cases is given (play.mjs sets it): the engine, the case
// being played, the built page, the reference program, the folder for
// screenshots and figures, and axe-core's script.
export const given = { engine: '', caseName: '', page: '', reference: '', outputDir: '', axe: '' };
export const clock = 1767225600; // the second every case starts in
export const deadlineMs = 20000;

// --- the server -------------------------------------------------------

// What the served page runs before its own script, in every engine
// alike: the clock frozen at ms (setClockForTest moves it), what the page
// throws kept, WebAssembly taken away for a case that asks (noWasm), full
// screen refused, as a browser may, for one that asks (refuseFullScreen),
// the print dialog counted, the reader's text twice the size at
// ?text200; for a case that asks, the reader's languages (languages,
// most wanted first, as navigator.languages gives them), and the
// browser's voices (voices, each a lang tag), whose speech is kept, as a
// headless browser has none.
function beforeThePage(ms, noWasm, refuseFullScreen, languages, voices) {
  let now = ms;
  Date.now = () => now;
  window.problemsForTest = [];
  addEventListener('error', (event) => window.problemsForTest.push(String(event.message)));
  addEventListener('unhandledrejection', (event) =>
    window.problemsForTest.push(String(event.reason)),
  );
  window.setClockForTest = (seconds) => {
    now = seconds * 1000;
  };
  if (noWasm) delete window.WebAssembly;
  // The browser's print dialog, which a headless browser has not: the
  // page's call of it is counted, and the dialog stays open until the
  // case closes it (afterprint).
  window.printsForTest = 0;
  window.print = () => {
    window.printsForTest++;
  };
  if (refuseFullScreen) {
    Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('refused'));
  }
  if (location.search === '?text200') document.documentElement.style.fontSize = '200%';
  if (languages) {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => languages });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => languages[0] });
  }
  if (voices) {
    const list = voices.map((lang) => ({ lang, name: `a voice for ${lang}`, default: false }));
    window.spokenForTest = [];
    window.voicesAskedForTest = 0;
    const speech = {
      getVoices: () => {
        window.voicesAskedForTest++;
        return list;
      },
      speak: (said) => window.spokenForTest.push([said.text, said.voice.lang]),
      cancel() {},
      addEventListener() {},
    };
    Object.defineProperty(window, 'speechSynthesis', { get: () => speech });
    window.SpeechSynthesisUtterance = function (text) {
      this.text = text;
    };
  }
}

// Serves the page alone, with that script before its own; anything else
// asked for is refused, and counted.
export function serve(options) {
  const requests = [];
  const html = readFileSync(given.page, 'latin1').replace(
    '<head>',
    `<head><script>(${beforeThePage})(${[
      clock * 1000,
      !!options.noWasm,
      !!options.refuseFullScreen,
      options.languages || null,
      options.voices || null,
    ]
      .map((value) => JSON.stringify(value))
      .join(', ')});</script>`,
  );
  const server = http.createServer((request, response) => {
    const [route, query] = request.url.split('?');
    if (route === '/frame.html') {
      // For a window that cannot be as small as a phone: a frame that is.
      const [width, height, src] = query.split('&');
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(`<!doctype html><link rel="icon" href="data:,"><body style="margin:0"><iframe src="${decodeURIComponent(src)}"
        style="border:0;position:fixed;left:0;top:0;width:${width}px;height:${height}px"></iframe>`);
      return;
    }
    requests.push(request.url);
    if (route === '/pile_trick.html') {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(Buffer.from(html, 'latin1'));
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) =>
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/pile_trick.html`,
        requests,
        close: () =>
          new Promise((done) => {
            server.closeAllConnections();
            server.close(done);
          }),
      });
    }),
  );
}

// Opens the page at url in the tab, or, where the tab's window cannot
// have the size asked for (framed: the size asked), in a frame of that
// size in it, where the tab then plays (enterFrame); and waits for it to
// start: the program's first screen on view (or the help line saying
// why it cannot start).
export async function open(tab, url, framed) {
  if (framed) {
    const { origin, pathname, search } = new URL(url);
    await tab.goto(
      `${origin}/frame.html?${framed.join('&')}&${encodeURIComponent(pathname + search)}`,
    );
    await waitFor(
      tab,
      'the page in its frame',
      () => !!document.querySelector('iframe').contentDocument.getElementById('screen'),
    );
    await tab.enterFrame();
  } else {
    await tab.goto(url);
  }
  await waitFor(
    tab,
    'the page to start',
    () =>
      document.getElementById('screen').textContent !== '' ||
      document.getElementById('help').classList.contains('failed'),
  );
}

// --- checks -----------------------------------------------------------

export const failures = [];
export function check(what, got, expected) {
  const same =
    typeof expected === 'object'
      ? JSON.stringify(got) === JSON.stringify(expected)
      : got === expected;
  if (!same) {
    failures.push(
      `${what}:\n  got      ${JSON.stringify(got)}\n  expected ${JSON.stringify(expected)}`,
    );
  }
}

// Waits for what: until fn(...args), in the page, is true.  A page still
// loading may not have the elements asked about yet: what it throws
// counts as not yet.
export async function waitFor(tab, what, fn, args = [], ms = deadlineMs) {
  const deadline = Date.now() + ms;
  while (!(await tab.evaluate(fn, ...args).catch(() => false))) {
    if (Date.now() > deadline) throw new Error(`timed out after ${ms} ms waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// --- what the page shows ----------------------------------------------
// Each a function the tab runs in the page (tab.evaluate(fn, ...args)):
// only its source goes there, so it uses nothing of Node's, and none of
// the others.

// What #screen holds, without what the player typed.
export function shownOutput() {
  const copy = document.getElementById('screen').cloneNode(true);
  copy.querySelectorAll('.typed').forEach((echo) => echo.remove());
  return copy.textContent;
}
// The screen on view, without what the player typed.
export function onView() {
  const copy = document.getElementById('screen').lastChild.cloneNode(true);
  copy.querySelectorAll('.typed').forEach((echo) => echo.remove());
  return copy.textContent;
}
// The text of an element.
export function text(id) {
  return document.getElementById(id).textContent;
}
// Whether an element's text begins with start.
export function textStarts(id, start) {
  return document.getElementById(id).textContent.startsWith(start);
}
// Whether an element is shown, and wholly inside the window.  (Within
// half a pixel: an element scrolled to the top may stand a fraction of
// one above it.)
export function visible(id) {
  const e = document.getElementById(id);
  const r = e.getBoundingClientRect();
  return (
    !e.hidden &&
    r.height > 0 &&
    r.top >= -0.5 &&
    r.bottom <= innerHeight + 0.5 &&
    r.left >= -0.5 &&
    r.right <= innerWidth + 0.5
  );
}
// In how many rows the elements that selector finds stand, by their tops
// (1: side by side).
export function rowCount(selector) {
  const tops = [...document.querySelectorAll(selector)].map((e) =>
    Math.round(e.getBoundingClientRect().top),
  );
  return new Set(tops).size;
}
// Whether "Your turn"'s puzzle is drawn, its three tables on the page.
export function puzzleShown() {
  return document.querySelectorAll('#turn-tables table').length === 3;
}
// "Your turn"'s three tables as drawn: each one's numbers by pile, the
// pile it shades as the page's answer, and its caption.
export function turnTables() {
  return [...document.querySelectorAll('#turn-tables table')].map((t) => {
    const rows = [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => Number(c.textContent)));
    return {
      piles: [0, 1, 2].map((pile) => rows.map((cells) => cells[pile])),
      shaded: [...t.querySelectorAll('th')].findIndex((th) => th.classList.contains('chosen')) + 1,
      caption: t.caption.textContent,
    };
  });
}
// The id of the element with the focus.
export function focusedId() {
  return document.activeElement && document.activeElement.id;
}
// The exit status the page says the program ended with, or undefined.
export function exitStatus() {
  return document.body.dataset.exitStatus;
}

// --- a person at the page ---------------------------------------------

let shots = 0;

// Where the middle of an element stands in the window, if a press there
// reaches it: [x, y], or null where it is out of view or under another.
function pressable(id) {
  const e = document.getElementById(id);
  const r = e.getBoundingClientRect();
  const x = r.x + r.width / 2;
  const y = r.y + r.height / 2;
  const hit =
    r.width > 0 &&
    r.height > 0 &&
    x >= 0 &&
    x < innerWidth &&
    y >= 0 &&
    y < innerHeight &&
    document.elementFromPoint(x, y);
  return hit && (e.contains(hit) || hit.contains(e)) ? [x, y] : null;
}

// Where a number of the table on view stands ([x, y], by pixels to the
// side of its middle), and its pile.
function numberAt(number, by) {
  const cell = [
    ...document.getElementById('screen').lastChild.querySelectorAll('[data-pile]'),
  ].find((c) => c.textContent.trim() === String(number));
  const text = cell.firstChild;
  const range = document.createRange();
  range.setStart(text, text.data.indexOf(String(number)));
  range.setEnd(text, text.data.indexOf(String(number)) + String(number).length);
  const r = range.getBoundingClientRect();
  return [r.x + r.width / 2 + by, r.y + r.height / 2, Number(cell.dataset.pile)];
}

export function player(tab) {
  let typed = '';
  const me = {
    // Everything the page was given, as the program reads it.
    get typed() {
      return typed;
    },
    // Waits until the program has taken what it was given and waits for
    // more, or has ended, and the page is ready for the next press; then
    // saves a screenshot of what is on the screen.
    async settle() {
      let before = null;
      for (;;) {
        const now = JSON.stringify([
          (await tab.evaluate(shownOutput)).length,
          await tab.evaluate(text, 'help'),
          await tab.evaluate(text, 'note'),
          await tab.evaluate(exitStatus),
        ]);
        if (now === before) break;
        before = now;
        await new Promise((resolve) => setTimeout(resolve, 80));
      }
      writeFileSync(
        path.join(
          given.outputDir,
          'screenshots',
          `${given.engine}-${given.caseName}-${++shots}.png`,
        ),
        await tab.screenshot(),
      );
    },
    // A person taps a new table's pile once they have looked for their
    // number in it: once the piles' rest has ended.  (Lines typed and
    // keys pressed are never held back, and wait for nothing.)
    async looked() {
      await waitFor(
        tab,
        "the piles' rest to end",
        () => !document.getElementById('pile1').hasAttribute('aria-disabled'),
      );
    },
    // What reached the page other than by typing: a button's line, a paste.
    gave(text) {
      typed += text;
    },
    async type(line) {
      await tab.press([...line]);
      typed += line;
    },
    async enter() {
      await tab.press([keys.enter]);
      typed += '\n';
      await me.settle();
    },
    async line(answer) {
      await me.type(answer);
      check(
        `the field holding ${JSON.stringify(answer)} before Enter`,
        await tab.evaluate(() => document.getElementById('answer').value),
        answer,
      );
      await me.enter();
      if (answer.length < 100) {
        check(
          `the echo of ${JSON.stringify(answer)}`,
          await tab.evaluate(() => {
            const echoes = document.getElementById('screen').querySelectorAll('.typed');
            return echoes.length ? echoes[echoes.length - 1].textContent : null;
          }),
          `${answer}\n`,
        );
      }
      // Only the latest echo on view, the older ones hidden: the table
      // and the answers stay where they are.
      check(
        `no more than one echo on view after ${JSON.stringify(answer.slice(0, 20))}`,
        await tab.evaluate(
          () =>
            [...document.getElementById('screen').lastChild.querySelectorAll('.typed')].filter(
              (e) => e.offsetParent,
            ).length <= 1,
        ),
        true,
      );
    },
    // A line typed and sent, without waiting for the page to settle.
    async sendAtOnce(line) {
      await me.type(line);
      await tab.press([keys.enter]);
      typed += '\n';
    },
    // A tap the page must not count: nothing is given, and nothing waited for.
    async tapTooSoon(id) {
      const [x, y] = await tab.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
      }, id);
      await tab.point('mouse', x, y, 1);
    },
    async endOfInput() {
      await tab.press([keys.control, 'd']);
      await me.settle();
    },
    // A press of the pointer on an element: a click, a double click, a
    // tap or a double tap.  A person presses only what is in view: an
    // element out of view is a failure, unless the case says the person
    // scrolls to it first (scroll: true), as with a finger.  The helper
    // never scrolls for the page.
    async press(
      id,
      { kind = 'mouse', count = 1, sends = null, settle = true, scroll = false } = {},
    ) {
      if (scroll) {
        // (A person's scroll takes a moment, and so does the browser's
        // own idea of where the page now stands.)
        await tab.evaluate(
          (id) =>
            new Promise((done) => {
              const r = document.getElementById(id).getBoundingClientRect();
              if (r.top < 0 || r.bottom > innerHeight) scrollBy(0, r.top - innerHeight / 2);
              requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 100)));
            }),
          id,
        );
      }
      const box = await tab.evaluate(pressable, id);
      if (!box) throw new Error(`${id} is out of view: a person would have to scroll to press it`);
      if (/^pile[123]$/.test(id)) await me.looked();
      await tab.point(kind, box[0], box[1], count);
      me.gave(sends ?? (/^pile[123]$/.test(id) ? `${id.slice(-1)}\n` : ''));
      if (settle) await me.settle();
    },
    // A tap (or click) at a point of the window that answers nothing.
    async tapAt(x, y, { kind = 'mouse' } = {}) {
      await tab.point(kind, x, y, 1);
      await me.settle();
    },
    // A tap (or click) on a number of the table on view, which answers
    // its pile; where it lands is the number's middle, or so many pixels
    // beside it (by: a finger that misses).  One too soon after a new
    // table counts for nothing (counts: false).
    async tapNumber(number, { kind = 'mouse', settle = true, counts = true, by = 0 } = {}) {
      if (counts) await me.looked();
      const [x, y, pile] = await tab.evaluate(numberAt, number, by);
      await tab.point(kind, x, y, 1);
      if (counts) me.gave(`${pile}\n`);
      if (settle) await me.settle();
      return pile;
    },
    focused: () => tab.evaluate(focusedId),
  };
  return me;
}

// The run on the screen now, against the native program's.
export async function compare(tab, me, seconds, label) {
  await waitFor(tab, `${label}'s end`, () => document.body.dataset.exitStatus !== undefined);
  const expected = native(given.reference, me.typed, seconds);
  check(`${label}: the program's output`, await tab.evaluate(shownOutput), expected.output);
  check(`${label}: the exit status`, Number(await tab.evaluate(exitStatus)), expected.status);
  check(
    `${label}: the field disabled and the pile buttons gone at the end`,
    await tab.evaluate(
      () =>
        document.getElementById('answer').disabled &&
        ['pile1', 'pile2', 'pile3', 'finish'].every((id) => document.getElementById(id).hidden),
    ),
    true,
  );
  check(`${label}: Play again offered, with the focus`, await me.focused(), 'again');
  check(
    `${label}: no question "Is this your number?" once the run is over`,
    await tab.evaluate(() => document.getElementById('reveal-question').offsetParent === null),
    true,
  );
}

// The table a screen reader has at a question: its caption, its column
// headers and their scope, and its rows.
function readersTable() {
  const t = document.getElementById('piles-table');
  const heads = [...t.tHead.rows[0].cells];
  return {
    caption: t.caption && t.caption.textContent,
    heads: heads.map((c) => c.textContent),
    scopes: heads.map((c) => c.scope),
    rows: [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => Number(c.textContent))),
  };
}

// What each pile button says of its numbers, as its description.
function pilesDescribed() {
  return [1, 2, 3].map((n) => {
    const described = document.getElementById(`pile${n}`).getAttribute('aria-describedby');
    return document.getElementById(described).textContent;
  });
}

// The page's words in a language (its code), as the page says them.
export async function speakerOf(code) {
  const { default: table } = await import(`../../web/words/${code}.js`);
  return speaker(code, table);
}

// The help line and what a screen reader is told, at a question: in
// English, or in the words of say (speakerOf's).
export async function question(tab, k, say = null) {
  const screen = await tab.evaluate(onView);
  check(
    `the screen on view at question ${k} begins with its table`,
    screen.startsWith('P1\tP2\tP3\n'),
    true,
  );
  const table = tableOf(screen);
  const asked = { kind: 'question', question: k, table };
  const help = say
    ? say.help(asked, false)
    : `Question ${k} of 3: which pile holds your number? Tap it, or type 1, 2 or 3 and press Enter.`;
  const name = say ? say.questionName(k) : `Question ${k} of 3`;
  const heads = [1, 2, 3].map((pile) => (say ? say.pileHeading(pile, 0) : `Pile ${pile}`));
  const spoken = say
    ? say.spoken(asked)
    : `Question ${k} of 3. ${table.map((numbers, pile) => `Pile ${pile + 1}: ${numbers.join(', ')}.`).join(' ')}`;
  check(`the help at question ${k}`, await tab.evaluate(text, 'help'), help);
  // A screen reader's table, which the screen hides from it: the piles
  // as column headers, under the question; and each pile's numbers said
  // by its button.
  check(`the table a screen reader has at question ${k}`, await tab.evaluate(readersTable), {
    caption: name,
    heads,
    scopes: ['col', 'col', 'col'],
    rows: table[0].map((_, row) => table.map((numbers) => numbers[row])),
  });
  check(
    `what each pile button says of its numbers at question ${k}`,
    await tab.evaluate(pilesDescribed),
    table.map((numbers) => numbers.join(', ')),
  );
  // The same as the browser gives it to a screen reader, where the
  // engine shows its tree (Chromium): the table once, and the numbers
  // said in no more than one sentence besides.
  if (tab.accessibility) {
    const nodes = await tab.accessibility();
    check(
      `the tables in the accessibility tree at question ${k}`,
      nodes.filter((n) => n.role === 'table').length,
      1,
    );
    check(
      `its column headers at question ${k}`,
      nodes.filter((n) => n.role === 'columnheader').map((n) => n.name),
      heads,
    );
    check(
      `the pile buttons in the accessibility tree at question ${k}`,
      nodes.filter((n) => n.role === 'button' && heads.includes(n.name)).map((n) => n.description),
      table.map((numbers) => numbers.join(', ')),
    );
    check(
      `the sentences of the piles in the accessibility tree at question ${k}`,
      nodes.filter((n) => n.role === 'StaticText' && n.name.includes(table[0].join(', '))).length <=
        1,
      true,
    );
  }
  // What is announced, in a region a screen reader reads out as it
  // changes.
  check(
    `what is announced of question ${k}`,
    await tab.evaluate(text, 'announce'),
    `${spoken} ${help}`,
  );
  check(
    `the announcement read out as it changes, at question ${k}`,
    await tab.evaluate(() => document.getElementById('announce').getAttribute('aria-live')),
    'polite',
  );
  check(
    `the screen hidden from a screen reader at question ${k}`,
    await tab.evaluate(() => document.getElementById('screen').getAttribute('aria-hidden')),
    'true',
  );
  check(
    `no look back at question ${k}`,
    await tab.evaluate(
      () => document.getElementById('look').hidden && document.getElementById('lookback').hidden,
    ),
    true,
  );
  return table;
}

// The number on the closing screen.
export async function named(tab) {
  const screen = await tab.evaluate(onView);
  check(
    'the screen on view at the end begins with its heading',
    screen.startsWith(' Your number is :'),
    true,
  );
  if (tab.accessibility) {
    const nodes = await tab.accessibility();
    check(
      'no table in the accessibility tree at the closing screen',
      nodes.filter((n) => n.role === 'table').length,
      0,
    );
  }
  return Number(/[0-9]+/.exec(screen));
}

// Each line that must not wrap, as how many lines it takes on the screen,
// and the screen's text size: the rule and the table's rows on a
// question screen, the elephant on the closing screen.
// (The screen's text may be in several nodes: a table's piles are
// elements of their own.)
export function layout() {
  const s = document.getElementById('screen');
  const page = s.lastChild;
  const nodes = [];
  const walk = document.createTreeWalker(page, NodeFilter.SHOW_TEXT);
  for (let n = walk.nextNode(); n; n = walk.nextNode()) nodes.push(n);
  const whole = nodes.map((n) => n.data).join('');
  // The node and offset of a place in the screen's whole text.
  const place = (offset) => {
    let left = offset;
    for (const n of nodes) {
      if (left <= n.length) return [n, left];
      left -= n.length;
    }
    return null;
  };
  const [first, end] = whole.startsWith(' Your number is :') ? [2, 17] : [0, 11];
  let from = 0;
  const counts = [];
  const lineTops = [];
  whole.split('\n').forEach((line, i) => {
    if (i >= first && i < end) {
      const range = document.createRange();
      range.setStart(...place(from));
      range.setEnd(...place(from + line.length));
      const rects = [...range.getClientRects()].filter((r) => r.width > 0);
      counts.push(new Set(rects.map((r) => Math.round(r.top))).size);
      lineTops.push(Math.min(...rects.map((r) => r.top)));
    }
    from += line.length + 1;
  });
  // Where the piles' headings stand, in characters from the first: a
  // tab is eight of them, as at a terminal.
  const box = (start, stop) => {
    const range = document.createRange();
    range.setStart(...place(start));
    range.setEnd(...place(stop));
    return range.getBoundingClientRect();
  };
  const digit = box(0, 2).width / 2;
  const columns =
    first === 0
      ? [3, 6].map((heading) =>
          Math.round((box(heading, heading + 2).left - box(0, 2).left) / digit),
        )
      : null;
  // How far apart a question's rows stand, as a finger meets them.
  const pitch = first === 0 ? Math.round(10 * (lineTops[3] - lineTops[2])) / 10 : null;
  return {
    counts,
    columns,
    pitch,
    size: parseFloat(getComputedStyle(s).fontSize),
    scrolled: scrollY,
    sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
  };
}

// A question's table as a player needs it, checked under label: each of
// its lines on one line, the piles a tab apart (each pile's column as
// wide as a terminal's tab, to tap), and the elements ids in view.  What
// layout measured.
export async function laidOut(tab, label, ids = ['screen', 'help', 'pile1', 'pile2', 'pile3']) {
  const got = await tab.evaluate(layout);
  check(`${label}: the rule and each row on one line`, got.counts, Array(11).fill(1));
  check(`${label}: the piles a tab apart`, got.columns, [8, 16]);
  for (const id of ids) check(`${label}: ${id} in view`, await tab.evaluate(visible, id), true);
  return got;
}

// Where the things a player looks at and presses stand on the window:
// the table's first number and its heading, the help, the pile buttons
// and the field.  Nothing of them may move from one question to the next.
export function places() {
  const box = (e) => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height].map(Math.round).join(' ');
  };
  const cells = document.getElementById('screen').lastChild.querySelectorAll('[data-pile]');
  const controls = ['help', 'pile1', 'pile2', 'pile3', 'answer'];
  return {
    heading: box(cells[0]),
    number: box(cells[3]),
    ...Object.fromEntries(controls.map((id) => [id, box(document.getElementById(id))])),
  };
}

// The celebration after Yes, watched for 1.2 s: how many different
// shapes the named number took, and each animation's length and count.
export function celebration() {
  return new Promise((done) => {
    const number = document.getElementById('reveal-number');
    const shapes = new Set();
    const animations = new Map();
    const started = performance.now();
    (function look() {
      shapes.add(getComputedStyle(number).transform);
      for (const a of document.getAnimations()) {
        const timing = a.effect.getComputedTiming();
        animations.set(a, [timing.duration, timing.iterations]);
      }
      if (performance.now() - started < 1200) setTimeout(look, 40);
      else done({ shapes: shapes.size, animations: [...animations.values()] });
    })();
  });
}

// The windows the cases ask for: a desk's, and phones' and zoomed ones.
export const desk = { width: 1024, height: 768 };
// Each with what it asks of the table, where it asks: its text this
// large or more (least, in px), its rows this far apart or more (pitch).
export const windows = {
  '360x640': { width: 360, height: 640, phone: true, least: 18 },
  '390x664': { width: 390, height: 664, phone: true, least: 19.5 },
  '390x844': { width: 390, height: 844, phone: true, least: 23 },
  '640x360': { width: 640, height: 360, phone: true, pitch: 24 },
  '844x390': { width: 844, height: 390, phone: true, pitch: 24 },
  '915x412': { width: 915, height: 412, phone: true, pitch: 24 },
  chromebook_150: { width: 911, height: 433, scale: 1.5 },
  chromebook_200: { width: 683, height: 325, scale: 2 },
  '768x1024': { width: 768, height: 1024, phone: true, least: 36 },
  '1280x800': { width: 1280, height: 800 },
  '1366x768': { width: 1366, height: 768, least: 28 },
};
