// SPDX-License-Identifier: MIT
// Plays the web page in a real browser, headless, as a person does: it
// serves the page from a server on this machine (which counts every
// request), with the clock frozen, taps, clicks and types, and saves a
// screenshot of each screen.  What the page shows as the program's
// output, with the player's echoes left out, must be byte for byte what
// the native program writes given the same input, clock and rand (the
// reference), and its exit status the same.
//
//   node play.mjs ENGINE CASE PAGE REFERENCE BROWSER OUTPUT_DIR [AXE] [MINIBROWSER XVFB]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { keys, launch } from './browsers.mjs';
import { native } from './native.mjs';

const [engine, caseName, page, reference, binary, outputDir, axe, miniBrowser, xvfb] = process.argv.slice(2);
const clock = 1767225600; // the second every case starts in
const deadlineMs = 20000;

// --- the server -------------------------------------------------------

// Serves the page alone, with a script before its own that freezes the
// clock (and, for a case that asks, takes WebAssembly away) and keeps
// what the page throws, in every engine alike; anything else asked for
// is refused, and counted.
function serve(options) {
  const requests = [];
  const html = readFileSync(page, 'latin1').replace('<head>', `<head><script>(() => {
    let now = ${clock * 1000}; Date.now = () => now;
    window.problemsForTest = [];
    addEventListener('error', (event) => problemsForTest.push(String(event.message)));
    addEventListener('unhandledrejection', (event) => problemsForTest.push(String(event.reason)));
    window.setClockForTest = (seconds) => { now = seconds * 1000; };
    ${options.noWasm ? 'delete window.WebAssembly;' : ''}
    if (location.search === '?text200') document.documentElement.style.fontSize = '200%';
  })();</script>`);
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
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/pile_trick.html`, requests,
              close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }) });
  }));
}

// Opens the page at url in the tab, or, where the tab's window cannot
// have the size asked for, in a frame of that size in it; and waits for
// it to start, its help line saying what the first question waits for
// (or why it cannot start).
async function open(tab, url, framed) {
  if (framed) {
    const { origin, pathname, search } = new URL(url);
    await tab.goto(`${origin}/frame.html?${framed.join('&')}&${encodeURIComponent(pathname + search)}`);
    await waitFor(tab, "document.querySelector('iframe').contentDocument.getElementById('screen')",
      'the page in its frame');
    await tab.enterFrame();
  } else {
    await tab.goto(url);
  }
  await waitFor(tab, `${text('help')} !== 'Loading…'`, 'the page to start');
}

// --- checks -----------------------------------------------------------

const failures = [];
function check(what, got, expected) {
  const same = typeof expected === 'object' ? JSON.stringify(got) === JSON.stringify(expected)
    : got === expected;
  if (!same) {
    failures.push(`${what}:\n  got      ${JSON.stringify(got)}\n  expected ${JSON.stringify(expected)}`);
  }
}

async function waitFor(tab, expression, what, ms = deadlineMs) {
  const deadline = Date.now() + ms;
  // A page still loading may not have the elements asked about yet.
  while (!(await tab.evaluate(`(() => { try { return ${expression}; } catch { return false; } })()`))) {
    if (Date.now() > deadline) throw new Error(`timed out after ${ms} ms waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// What #screen holds, without what the player typed; the screen on view;
// the help line; the text of an element.
const shownOutput = `(() => { const copy = document.getElementById('screen').cloneNode(true);
  copy.querySelectorAll('.typed').forEach((echo) => echo.remove());
  return copy.textContent; })()`;
const onView = `(() => { const copy = document.getElementById('screen').lastChild.cloneNode(true);
  copy.querySelectorAll('.typed').forEach((echo) => echo.remove());
  return copy.textContent; })()`;
const text = (id) => `document.getElementById('${id}').textContent`;
const visible = (id) => `(() => { const e = document.getElementById('${id}');
  const r = e.getBoundingClientRect(); return !e.hidden && r.height > 0 && r.top >= 0 &&
  r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth; })()`;

// The table of a question screen, as its piles, each top to bottom.
function tableOf(screen) {
  const columns = [[], [], []];
  for (const row of screen.split('\n').slice(2, 11)) {
    row.split('\t').slice(0, 3).forEach((cell, pile) => columns[pile].push(Number(cell)));
  }
  return columns;
}
const pileOf = (table, number) => table.findIndex((numbers) => numbers.includes(number)) + 1;

// --- a person at the page ---------------------------------------------

let shots = 0;

function player(tab) {
  let typed = '';
  const me = {
    // Everything the page was given, as the program reads it.
    get typed() { return typed; },
    // Waits until the program has taken what it was given and waits for
    // more, or has ended, and the page is ready for the next press; then
    // saves a screenshot of what is on the screen.
    async settle() {
      let before = null;
      for (;;) {
        const now = await tab.evaluate(`JSON.stringify([${shownOutput}.length, ${text('help')},
          document.body.dataset.exitStatus, document.getElementById('pile1').getAttribute('aria-disabled')])`);
        if (now === before && !now.includes('"true"')) break;
        before = now;
        await new Promise((resolve) => setTimeout(resolve, 80));
      }
      writeFileSync(path.join(outputDir, 'screenshots', `${engine}-${caseName}-${++shots}.png`),
        await tab.screenshot());
    },
    // What reached the page other than by typing: a button's line, a paste.
    gave(text) { typed += text; },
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
      check(`the field holding ${JSON.stringify(answer)} before Enter`,
        await tab.evaluate('document.getElementById("answer").value'), answer);
      await me.enter();
      if (answer.length < 100) {
        check(`the echo of ${JSON.stringify(answer)}`, await tab.evaluate(`(() => { const echoes =
          document.getElementById('screen').querySelectorAll('.typed');
          return echoes.length ? echoes[echoes.length - 1].textContent : null; })()`), `${answer}\n`);
      }
    },
    // A line typed and sent, without waiting for the page to settle.
    async sendAtOnce(line) {
      await me.type(line);
      await tab.press([keys.enter]);
      typed += '\n';
    },
    // A tap the page must not count: nothing is given, and nothing waited for.
    async tapTooSoon(id) {
      await tab.point('mouse', ...(await tab.evaluate(`(() => { const r = document.getElementById('${id}')
        .getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()`)), 1);
    },
    async endOfInput() {
      await tab.press([keys.control, 'd']);
      await me.settle();
    },
    // A press of the pointer on an element: a click, a double click, a
    // tap or a double tap, brought into view first, as a person scrolls.
    async press(id, { kind = 'mouse', count = 1, sends = null, settle = true } = {}) {
      const box = await tab.evaluate(`(() => { const e = document.getElementById('${id}');
        const r = e.getBoundingClientRect();
        if (r.top < 0 || r.bottom > innerHeight) e.scrollIntoView({ block: 'center' });
        const s = e.getBoundingClientRect(); return [s.x + s.width / 2, s.y + s.height / 2]; })()`);
      await tab.point(kind, box[0], box[1], count);
      me.gave(sends ?? (/^pile[123]$/.test(id) ? `${id.slice(-1)}\n` : ''));
      if (settle) await me.settle();
    },
    // A tap (or click) on a number of the table on view, which answers
    // its pile; where it lands is the number's middle.
    // One too soon after a new table counts for nothing (counts: false).
    async tapNumber(number, { kind = 'mouse', settle = true, counts = true } = {}) {
      const [x, y, pile] = await tab.evaluate(`(() => {
        const cell = [...document.getElementById('screen').lastChild.querySelectorAll('[data-pile]')]
          .find((c) => c.textContent.trim() === '${number}');
        const r = cell.getClientRects()[0];
        return [r.x + r.width / 4, r.y + r.height / 2, Number(cell.dataset.pile)]; })()`);
      await tab.point(kind, x, y, 1);
      if (counts) me.gave(`${pile}\n`);
      if (settle) await me.settle();
      return pile;
    },
    focused: () => tab.evaluate('document.activeElement && document.activeElement.id'),
  };
  return me;
}


// The run on the screen now, against the native program's.
async function compare(tab, me, seconds, label) {
  await waitFor(tab, 'document.body.dataset.exitStatus !== undefined', `${label}'s end`);
  const expected = native(reference, me.typed, seconds);
  check(`${label}: the program's output`, await tab.evaluate(shownOutput), expected.output);
  check(`${label}: the exit status`, Number(await tab.evaluate('document.body.dataset.exitStatus')),
    expected.status);
  check(`${label}: the field disabled and the pile buttons gone at the end`,
    await tab.evaluate(`document.getElementById('answer').disabled &&
      ['pile1', 'pile2', 'pile3', 'finish'].every((id) => document.getElementById(id).hidden)`), true);
  check(`${label}: Play again offered, with the focus`, await me.focused(), 'again');
}

// The help line and what a screen reader is told, at a question.
async function question(tab, k) {
  const screen = await tab.evaluate(onView);
  check(`the screen on view at question ${k} begins with its table`, screen.startsWith('P1\tP2\tP3\n'), true);
  check(`the help at question ${k}`, await tab.evaluate(text('help')),
    `Question ${k} of 3: which pile holds your number? Tap it, or type 1, 2 or 3 and press Enter.`);
  const piles = tableOf(screen).map((numbers, pile) => `Pile ${pile + 1}: ${numbers.join(', ')}.`);
  check(`what a screen reader is told of question ${k}`, await tab.evaluate(text('spoken')),
    `Question ${k} of 3. ${piles.join(' ')}`);
  check(`the screen hidden from a screen reader at question ${k}`,
    await tab.evaluate('document.getElementById("screen").getAttribute("aria-hidden")'), 'true');
  check(`no look back at question ${k}`,
    await tab.evaluate('document.getElementById("look").hidden && document.getElementById("lookback").hidden'), true);
  return tableOf(screen);
}

// The number on the closing screen.
async function named(tab) {
  const screen = await tab.evaluate(onView);
  check('the screen on view at the end begins with its heading', screen.startsWith(' Your number is :'), true);
  return Number(/[0-9]+/.exec(screen));
}

// Each line that must not wrap, as how many lines it takes on the screen,
// and the screen's text size: the rule and the table's rows on a
// question screen, the elephant on the closing screen.
// (The screen's text may be in several nodes: a table's piles are
// elements of their own.)
const layout = `(() => {
  const s = document.getElementById('screen');
  const page = s.lastChild;
  const nodes = [];
  const walk = document.createTreeWalker(page, NodeFilter.SHOW_TEXT);
  for (let n = walk.nextNode(); n; n = walk.nextNode()) nodes.push(n);
  const whole = nodes.map((n) => n.data).join('');
  // The node and offset of a place in the screen's whole text.
  const place = (at) => { for (const n of nodes) { if (at <= n.length) return [n, at]; at -= n.length; } };
  const [first, end] = whole.startsWith(' Your number is :') ? [2, 17] : [0, 11];
  let at = 0;
  const counts = [];
  whole.split('\\n').forEach((line, i) => {
    if (i >= first && i < end) {
      const range = document.createRange();
      range.setStart(...place(at));
      range.setEnd(...place(at + line.length));
      const tops = new Set([...range.getClientRects()].filter((r) => r.width > 0)
        .map((r) => Math.round(r.top)));
      counts.push(tops.size);
    }
    at += line.length + 1;
  });
  return { counts, size: parseFloat(getComputedStyle(s).fontSize),
           sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth };
})()`;

// Where the things a player looks at and presses stand on the window:
// the table's first number and its heading, the help, the pile buttons
// and the field.  Nothing of them may move from one question to the next.
const places = `(() => {
  const at = (e) => { const r = e.getBoundingClientRect();
    return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)].join(' '); };
  const cells = document.getElementById('screen').lastChild.querySelectorAll('[data-pile]');
  return { heading: at(cells[0]), number: at(cells[3]),
           ...Object.fromEntries(['help', 'pile1', 'pile2', 'pile3', 'answer']
             .map((id) => [id, at(document.getElementById(id))])) };
})()`;

// The celebration after Yes, watched for 1.2 s: how many different
// shapes the named number took, and each animation's length and count.
const celebration = `new Promise((done) => {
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
})`;

// --- the cases --------------------------------------------------------

// Each case: the window it wants, and what it does.
const desk = { width: 1024, height: 768 };
const sizes = {
  '360x640': { width: 360, height: 640, phone: true },
  '390x664': { width: 390, height: 664, phone: true },
  '844x390': { width: 844, height: 390, phone: true },
  chromebook_150: { width: 911, height: 433, scale: 1.5 },
  chromebook_200: { width: 683, height: 325, scale: 2 },
  '768x1024': { width: 768, height: 1024, phone: true },
  '1280x800': { width: 1280, height: 800 },
};

const cases = {
  typed: { window: desk, async play(tab, me) {
    check('the focus when the page opens', await me.focused(), 'answer');
    check('the field asks for the numeric keyboard', await tab.evaluate(
      "document.getElementById('answer').inputMode"), 'numeric');
    check('the screen, a landmark in the main part', await tab.evaluate(
      "!!document.querySelector('main section#play[aria-label] > #screen')"), true);
    check('How to play, before the first answer', await tab.evaluate(visible('how')), true);
    check('How to play says to keep the number secret',
      /think of a number on the table, and keep it secret/i.test(await tab.evaluate(text('how'))), true);
    check("the manual's HOW IT WORKS, under the teachers' heading", await tab.evaluate(`(() => {
      const details = [...document.querySelectorAll('details')].find((d) =>
        /^For teachers/.test(d.querySelector('summary').textContent));
      return !!details && /HOW\\s+IT\\s+WORKS/.test(details.textContent); })()`), true);
    for (const [k, answer] of [[1, '1'], [2, '2'], [3, '3']]) {
      await question(tab, k);
      await me.line(answer);
      check(`the focus after answer ${k}`, await me.focused(), 'answer');
    }
    const number = await named(tab);
    check('what a screen reader is told of the closing screen', await tab.evaluate(text('spoken')),
      `An elephant with your number, ${number}.`);
    check('the help at the closing screen', await tab.evaluate(text('help')),
      'To finish, press Finish, or type a number or a letter, then press Enter.');
    await me.line('ok');
    await compare(tab, me, clock, 'a game typed');
  } },

  buttons: { window: desk, async play(tab, me) {
    for (const [k, id] of [[1, 'pile2'], [2, 'pile1']]) {
      await question(tab, k);
      await me.press(id);
    }
    // A click elsewhere takes the focus from the field; a key pressed
    // brings it back, with the key.
    await question(tab, 3);
    await me.press('how', { sends: '' });
    check('the focus after a click on the text', await me.focused() === 'answer', false);
    await me.line('3');
    await named(tab);
    check('at the end, the pile buttons gone',
      await tab.evaluate("['pile1', 'pile2', 'pile3'].map((id) => document.getElementById(id).hidden)"),
      [true, true, true]);
    check('at the end, Finish and the look back offered', await tab.evaluate(visible('finish')) &&
      await tab.evaluate(visible('look')), true);
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game with the buttons');
    await tab.evaluate(`setClockForTest(${clock + 7})`);
    await me.press('again', { sends: '' });
    check('the pile buttons back with Play again', await tab.evaluate(visible('pile1')) &&
      await tab.evaluate(visible('pile3')), true);
    check('the focus after Play again', await me.focused(), 'answer');
    const second = player(tab);
    for (const answer of ['2', '2', '2', 'q']) await second.line(answer);
    await compare(tab, second, clock + 7, 'the run after Play again');
  } },

  // A double click, or two quick taps, on a pile button is one answer.
  double_press: { window: desk, async play(tab, me) {
    await me.press('pile2', { count: 2 });
    await question(tab, 2);
    await me.press('pile1');
    await me.press('pile3');
    await me.line('5');
    await compare(tab, me, clock, 'a game with a double click');
  } },

  // Taps too soon after a new table are left over from the last answer:
  // a second tap 0.7 s after the first answers nothing, and the table
  // says so; a tap once the table has been on view a second counts.
  slow_double_tap: { window: desk, async play(tab, me) {
    const calm = 'Not yet: look for your number in the new table, then tap its pile.';
    await me.press('pile2', { settle: false });
    check('nothing dims while the piles rest', await tab.evaluate(`(() => {
      const pile = document.getElementById('pile1');
      return [pile.getAttribute('aria-disabled'), getComputedStyle(pile).opacity]; })()`), ['true', '1']);
    await new Promise((resolve) => setTimeout(resolve, 700));
    await me.tapTooSoon('pile3');
    check('the word for a tap too soon', await tab.evaluate(text('calm')), calm);
    check('the word in view', await tab.evaluate(visible('calm')), true);
    await me.settle();
    await question(tab, 2);
    check('the word gone once a tap counts', (await me.press('pile1'), await tab.evaluate(text('calm'))), '');
    await question(tab, 3);
    // Typed answers are never held back, and a new table rests the piles
    // afresh, however it came.
    await me.sendAtOnce('1');
    await waitFor(tab, `${text('help')}.startsWith('To finish')`, 'the closing screen');
    await me.line('q');
    await compare(tab, me, clock, 'a game with a slow double tap');
  } },

  // The rest starts afresh with each new table, also one an answer typed
  // brought: a tap at once after it does not count.
  rest_afresh: { window: desk, async play(tab, me) {
    await me.sendAtOnce('2');
    await waitFor(tab, `${text('help')}.startsWith('Question 2 of 3')`, 'question 2');
    await me.tapTooSoon('pile1');
    check('a tap at once after a typed answer\'s new table', await tab.evaluate(text('calm')) !== '', true);
    await me.settle();
    await question(tab, 2);
    await me.press('pile3');
    await question(tab, 3);
    await me.press('pile1');
    await me.line('q');
    await compare(tab, me, clock, 'a tap too soon after a typed answer');
  } },

  // Enter and Space on a pile button answer, and leave the focus on the
  // piles, for the next answer by key.
  keyboard_piles: { window: desk, async play(tab, me) {
    await tab.evaluate("(() => { document.getElementById('pile2').focus(); return true; })()");
    await tab.press([keys.enter]);
    me.gave('2\n');
    await me.settle();
    await question(tab, 2);
    check('the focus after Enter on a pile', await me.focused(), 'pile2');
    await tab.evaluate("(() => { document.getElementById('pile3').focus(); return true; })()");
    await tab.press([' ']);
    me.gave('3\n');
    await me.settle();
    await question(tab, 3);
    check('the focus after Space on a pile', await me.focused(), 'pile3');
    await tab.press([keys.enter]);
    me.gave('3\n');
    await me.settle();
    await named(tab);
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game by keys on the pile buttons');
  } },

  // Answers the program takes without a word: the page says they did
  // not count, its help line only.
  ignored: { window: desk, async play(tab, me) {
    const ignored = 'That answer did not count: only 1, 2 or 3 does, the pile that holds your number. ' +
      'Question 1 of 3.';
    for (const line of ['seven', '4', '', 'P2', 'two', 'abc', '2)', '+3', '-1', '99999999999999999999']) {
      const before = await tab.evaluate(shownOutput);
      await me.line(line);
      if (line === '2)') {
        await question(tab, 2);
        continue;
      }
      if (line === '+3') {
        await question(tab, 3);
        continue;
      }
      check(`the screen after ${JSON.stringify(line)}`, await tab.evaluate(shownOutput), before);
      check(`the help after ${JSON.stringify(line)}`, await tab.evaluate(text('help')),
        ignored.replace('1 of 3', line === '-1' || line.startsWith('9') ? '3 of 3' : '1 of 3'));
    }
    await me.line('1');
    await named(tab);
    await me.line('');
    check('the help after an empty line at the end', await tab.evaluate(text('help')),
      'An empty line does not finish: type a number or a letter, then press Enter, or press Finish.');
    await me.line('z');
    await compare(tab, me, clock, 'odd input');
  } },

  typed_ahead: { window: desk, async play(tab, me) {
    await me.line('3 1');
    await question(tab, 3);
    await me.line('2 9');
    await compare(tab, me, clock, 'answers typed ahead');
  } },

  ctrl_d: { window: desk, async play(tab, me) {
    await me.line('2');
    await me.type('1');
    await me.endOfInput();
    await compare(tab, me, clock, 'Ctrl+D with an answer in the field, at the second question');
  } },

  // A long line of junk, then the answers: it is read whole.
  junk: { window: desk, async play(tab, me) {
    await me.line('x'.repeat(700) + '7 4 0 '.repeat(100) + 'y'.repeat(200));
    check('the help after a long line of junk', (await tab.evaluate(text('help'))).startsWith('That answer did not count'),
      true);
    check('the screen on view after a long line of junk', (await tab.evaluate(onView)).startsWith('P1\tP2'), true);
    for (const answer of ['1', '2', '3', 'q']) await me.line(answer);
    await compare(tab, me, clock, 'a 1,500-character line, then a game');
  } },

  // A 10 MB paste is ignored as a line of junk is, and the game goes on.
  paste: { window: desk, async play(tab, me) {
    const junk = 'seven ';
    const times = Math.ceil(10e6 / junk.length);
    // Pasted, and shown in the field (which the browser lays out in its
    // own time, before a person could press Enter) ...
    const pasted = Date.now();
    await tab.evaluate(`new Promise((shown) => { document.getElementById('answer').value =
      ${JSON.stringify(junk)}.repeat(${times});
      requestAnimationFrame(() => requestAnimationFrame(() => shown(true))); })`);
    console.log(`the paste shown in the field in ${Date.now() - pasted} ms`);
    // (WebKit's field holds at most 524,288 characters: the rest of the
    // paste never reaches the page.)
    const held = junk.repeat(times).slice(0, await tab.evaluate("document.getElementById('answer').value.length"));
    // ... then sent: the page takes it in the press of Enter itself, which
    // the browser may answer only once it is done: the time counts from before.
    const started = Date.now();
    await tab.press([keys.enter]);
    me.gave(`${held}\n`);
    await waitFor(tab, `${text('help')}.startsWith('That answer did not count')`, 'the paste to be read');
    const took = Date.now() - started;
    const heap = await tab.evaluate('performance.memory && performance.memory.usedJSHeapSize');
    console.log(`a 10 MB paste was read in ${took} ms` +
      (heap ? `, the page's script then holding ${Math.round(heap / 1e6)} MB` : ''));
    check(`a 10 MB paste read within ${deadlineMs} ms`, took <= deadlineMs, true);
    await me.settle();
    // Its echo on view is bounded: its start, its end and its length;
    // the table and the answers stay in view.
    check('the echo of the paste', await tab.evaluate(`[...document.querySelectorAll('#screen .typed')]
      .pop().textContent`), `${held.slice(0, 40)} … ${held.slice(-20)} ` +
      `(${held.length.toLocaleString('en')} characters)\n`);
    for (const id of ['screen', 'pile1', 'pile2', 'pile3']) {
      check(`after the paste, ${id} in view`, await tab.evaluate(visible(id)), true);
    }
    for (const answer of ['1', '2', '3', 'q']) await me.line(answer);
    await compare(tab, me, clock, 'a game after a paste');
  } },

  // The look back, after an honest game and after one with a mistake,
  // at a laptop's size: the three tables side by side.
  look_back: { window: { width: 1280, height: 800 }, async play(tab, me) {
    let table = await question(tab, 1);
    const secret = table[1][4];
    const pressed = [];
    for (const k of [1, 2, 3]) {
      if (k > 1) table = await question(tab, k);
      pressed.push(pileOf(table, secret));
      await me.press(`pile${pressed[k - 1]}`);
    }
    check('the number named, for an honest player', await named(tab), secret);
    await me.press('look', { sends: '' });
    const marks = `(() => [...document.querySelectorAll('#tables table')].map((t) => ({
      marked: [...t.querySelectorAll('mark')].map((m) => Number(m.textContent)),
      chosen: [...t.querySelectorAll('th')].findIndex((th) => th.classList.contains('chosen')) + 1 })))()`;
    const honest = await tab.evaluate(marks);
    check('the look back: three tables, the number marked and its pile answered', honest.length, 3);
    honest.forEach((t, k) => check(`the look back at question ${k + 1}`, t,
      { marked: [secret], chosen: pressed[k] }));
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'an honest game');

    // Another game, in a later second, with the second answer wrong.
    await tab.evaluate(`setClockForTest(${clock + 3})`);
    await me.press('again', { sends: '' });
    const second = player(tab);
    table = await question(tab, 1);
    const mine = table[0][0];
    const answers = [];
    for (const k of [1, 2, 3]) {
      if (k > 1) table = await question(tab, k);
      const was = pileOf(table, mine);
      answers.push({ was, given: k === 2 ? was % 3 + 1 : was });
      await second.press(`pile${answers[k - 1].given}`);
    }
    const wrong = await named(tab);
    check('the number named after a mistake is another', wrong !== mine, true);
    // No: a kind word, and the look back, to find which answer missed.
    await second.press('no', { sends: '' });
    check('a kind word for No', /one answer must have named another pile/.test(
      await tab.evaluate(text('reveal-says'))), true);
    check('No leads to the look back', await tab.evaluate("!document.getElementById('lookback').hidden"), true);
    await tab.evaluate(`(() => { document.getElementById('mine-number').value = '${mine}'; return true; })()`);
    await second.press('mine-number', { sends: '' });
    await tab.press([keys.enter]);
    await second.settle();
    const says = `So that is why: at the second question your number, ${mine}, was in pile ${answers[1].was}, ` +
      `but the answer was pile ${answers[1].given}.`;
    check('the look back names the answer that was wrong', await tab.evaluate(text('mine-says')), says);
    check('the look back marks both numbers', (await tab.evaluate(marks)).map((t) => t.marked.sort((a, b) => a - b)),
      [0, 1, 2].map(() => [mine, wrong].sort((a, b) => a - b)));
    // Tapping the number in a table says the same.
    await tab.evaluate("(() => { document.getElementById('mine-says').textContent = ''; return true; })()");
    const cell = await tab.evaluate(`(() => { const b = [...document.querySelectorAll('#tables button')]
      .find((b) => b.textContent === '${mine}'); b.id = 'my-cell'; return true; })()`);
    check('a table cell for the number', cell, true);
    await second.press('my-cell', { sends: '' });
    check('the look back after a tap on the number', await tab.evaluate(text('mine-says')), says);
    // The reply stands beside what was tapped, in view; each table is one
    // Tab stop, the cell tapped keeps the focus, and the arrow keys move
    // it inside its table.
    check('the reply beside the table tapped, in view', await tab.evaluate(`(() => {
      const reply = document.getElementById('mine-says');
      const beside = reply.closest('.lookback-table');
      return !!beside && beside.contains(document.activeElement); })()`) && await tab.evaluate(visible('mine-says')),
      true);
    check('the three tables side by side', await tab.evaluate(`new Set([...document
      .querySelectorAll('#tables table')].map((t) => Math.round(t.getBoundingClientRect().top))).size`), 1);
    check('one Tab stop a table', await tab.evaluate(`[...document.querySelectorAll('#tables table')]
      .map((t) => [...t.querySelectorAll('button')].filter((b) => b.tabIndex >= 0).length)`), [1, 1, 1]);
    check('the focus on the number tapped', await tab.evaluate('document.activeElement.textContent'), String(mine));
    const below = await tab.evaluate(`(() => { const cell = document.activeElement.closest('td');
      const row = cell.parentElement.nextElementSibling || cell.parentElement;
      return row.cells[cell.cellIndex].textContent; })()`);
    await tab.press([keys.down]);
    check('the arrow down moves the focus to the cell below', await tab.evaluate('document.activeElement.textContent'),
      below);
    await second.press('finish', { sends: 'q\n' });
    await compare(tab, second, clock + 3, 'a game with a mistake');
  } },

  // Opened from disk, with the clock running: the number named is the
  // one in every pile pressed.
  from_disk: { window: desk, fromDisk: true, async play(tab, me) {
    let table = await question(tab, 1);
    const secret = table[2][8];
    for (const k of [1, 2, 3]) {
      if (k > 1) table = await question(tab, k);
      await me.press(`pile${pileOf(table, secret)}`);
    }
    check('the number named, from disk', await named(tab), secret);
    await me.press('finish', { sends: 'q\n' });
    await waitFor(tab, 'document.body.dataset.exitStatus !== undefined', 'the end from disk');
    check('the exit status from disk', await tab.evaluate('document.body.dataset.exitStatus'), '0');
  } },

  // No WebAssembly: the page says the trick cannot start.
  no_wasm: { window: desk, noWasm: true, async play(tab) {
    check('the help line without WebAssembly',
      /^The trick cannot start in this browser \(it has no WebAssembly\)/.test(await tab.evaluate(text('help'))), true);
    check('a line for a browser without JavaScript',
      /<noscript><p[^>]*>[^<]*JavaScript[^<]*<\/p><\/noscript>/.test(readFileSync(page, 'latin1')), true);
  } },
};

// The phone and zoom sizes: the whole question in view, by taps alone,
// the field never focused; the text as large as the rule allows.
for (const [name, window] of Object.entries(sizes)) {
  cases[`size_${name}`] = { window, async play(tab, me) {
    const kind = window.phone && tab.taps ? 'touch' : 'mouse';
    const sizes = [];
    if (window.phone) {
      check('laid out at the width of the device', await tab.evaluate('document.documentElement.clientWidth'),
        window.width);
    }
    if (await tab.evaluate("matchMedia('(pointer: coarse)').matches")) {
      check('the field left alone on a touch screen when the page opens', await me.focused() === 'answer', false);
    }
    await tab.evaluate(`(() => { const field = document.getElementById('answer');
      window.fieldFocusedForTest = document.activeElement === field;
      field.addEventListener('focus', () => { window.fieldFocusedForTest = true; }); return true; })()`);
    // (On a phone the table takes the room: How to play is below it.)
    check('How to play before the first answer', await tab.evaluate(window.height >= 700 ? visible('how')
      : "document.getElementById('how').getBoundingClientRect().height > 0"), true);
    let steady = null;
    for (const k of [1, 2, 3]) {
      await question(tab, k);
      const where = await tab.evaluate(places);
      if (steady) check(`question ${k}: nothing moved since question 1`, where, steady);
      steady = where;
      const got = await tab.evaluate(layout);
      check(`question ${k}: the rule and each row on one line`, got.counts, Array(11).fill(1));
      check(`question ${k}: nothing to scroll sideways`, got.sideways, false);
      for (const id of ['screen', 'help', 'pile1', 'pile2', 'pile3']) {
        check(`question ${k}: ${id} in view`, await tab.evaluate(visible(id)), true);
      }
      sizes.push(got.size);
      await me.press(`pile${k}`, { kind });
      if (kind === 'touch') check(`the focus after tap ${k}`, await me.focused() === 'answer', false);
    }
    await named(tab);
    const end = await tab.evaluate(layout);
    check('the closing screen: each line of the elephant on one line', end.counts, Array(15).fill(1));
    check('the closing screen: nothing to scroll sideways', end.sideways, false);
    for (const id of ['screen', 'finish', 'look']) {
      check(`the closing screen: ${id} in view`, await tab.evaluate(visible(id)), true);
    }
    console.log(`${name}: the table's text ${sizes.join(', ')} px, the elephant's ${end.size} px`);
    writeFileSync(path.join(outputDir, `sizes-${engine}-${caseName}.txt`), `${sizes[0]} ${end.size}\n`);
    if (kind === 'touch') {
      check('the field focused at any time in a game of taps', await tab.evaluate('window.fieldFocusedForTest'),
        await tab.evaluate("!matchMedia('(pointer: coarse)').matches"));
    }
    await me.press('look', { kind, sends: '' });
    check('the look back: nothing to scroll sideways', (await tab.evaluate(layout)).sideways, false);
    if (name === '1280x800') {
      check('the look back: the three tables side by side', await tab.evaluate(`new Set([...document
        .querySelectorAll('#tables table')].map((t) => Math.round(t.getBoundingClientRect().top))).size`), 1);
    }
    await me.press('finish', { kind, sends: 'q\n' });
    await compare(tab, me, clock, `a game at ${name}`);
  } };
}

// A child at a phone taps the number itself, three times: the pile of
// the column tapped answers, nothing marks the number, and the number
// named is the one thought of.
for (const name of ['360x640', '390x664']) {
  cases[`tap_numbers_${name}`] = { window: sizes[name], async play(tab, me) {
    const kind = tab.taps ? 'touch' : 'mouse';
    let table = await question(tab, 1);
    const secret = table[2][3];
    const least = { '360x640': 18, '390x664': 19.5 }[name];
    for (const k of [1, 2, 3]) {
      if (k > 1) table = await question(tab, k);
      // The table as large as its own lines allow, whole, and the piles'
      // answers in view.
      const got = await tab.evaluate(layout);
      check(`question ${k}: the table at ${got.size} px, ${least} or more`, got.size >= least, true);
      check(`question ${k}: each of the table's lines on one line`, got.counts, Array(11).fill(1));
      for (const id of ['screen', 'pile1', 'pile2', 'pile3']) {
        check(`question ${k}: ${id} in view`, await tab.evaluate(visible(id)), true);
      }
      const pile = await me.tapNumber(secret, { kind, settle: k > 1 });
      check(`tap ${k}: the pile of the number tapped`, pile, pileOf(table, secret));
      if (k === 1) {
        // A second tap too soon: a calm word, and nothing moves for it.
        await waitFor(tab, `${text('help')}.startsWith('Question 2 of 3')`, 'question 2');
        const before = await tab.evaluate(places);
        await me.tapNumber(secret, { kind, settle: false, counts: false });
        check('the calm word for a tap too soon', await tab.evaluate(text('calm')) !== '', true);
        check('the calm word in view', await tab.evaluate(visible('calm')), true);
        check('nothing moved for the calm word', await tab.evaluate(places), before);
        await me.settle();
      }
    }
    check('the number named, for a child who tapped it', await named(tab), secret);
    check('nothing marks a number on the screen', await tab.evaluate(`[...document.querySelectorAll(
      '#screen [data-pile]')].every((c) => !c.className && !c.getAttribute('style'))`), true);
    // The reveal: the program's number, large, and the question, its
    // answers and Play again, all in view.
    check('the number named large', await tab.evaluate(text('reveal-number')), String(secret));
    const size = await tab.evaluate("parseFloat(getComputedStyle(document.getElementById('reveal-number')).fontSize)");
    check(`the number named at ${size} px, 48 or more`, size >= 48, true);
    check('the question asked', await tab.evaluate(text('reveal-question')), 'Is this your number?');
    for (const id of ['screen', 'reveal-number', 'reveal-question', 'yes', 'no', 'again']) {
      check(`the reveal: ${id} in view`, await tab.evaluate(visible(id)), true);
    }
    await me.press('yes', { kind, sends: '' });
    check('a word of joy for Yes', /^Ta-da!/.test(await tab.evaluate(text('reveal-says'))), true);
    // One short jump of the number: nothing that repeats, let alone
    // flashes three times a second.
    const jump = await tab.evaluate(celebration);
    check('the number jumps for Yes', jump.shapes > 1, true);
    check('once, in under a second', jump.animations, [[900, 1]]);
    // Play again, there and then: a fresh game, in the same page.
    await tab.evaluate(`(() => { window.samePageForTest = true; setClockForTest(${clock + 5}); return true; })()`);
    await me.press('again', { kind, sends: 'q\n' });
    await waitFor(tab, `${text('help')}.startsWith('Question 1 of 3')`, 'a fresh game');
    check('Play again starts a fresh game without reloading', await tab.evaluate('window.samePageForTest'), true);
    check('the reveal gone in the fresh game', await tab.evaluate("document.getElementById('reveal').hidden"), true);
    const next = player(tab);
    await next.settle();
    table = await question(tab, 1);
    const another = table[0][0];
    for (const k of [1, 2, 3]) {
      if (k > 1) table = await question(tab, k);
      await next.tapNumber(another, { kind });
    }
    check('the number named in the fresh game', await named(tab), another);
    await next.press('finish', { kind, sends: 'q\n' });
    await compare(tab, next, clock + 5, `a fresh game of taps at ${name}`);
  } };
}

// A class at a board: "Show to the class" gives the large layout (and
// full screen where the browser allows): the table 43 px or more at
// 1920x1080, the question and the piles in view; Esc leaves it, and the
// same control too.
cases.board = { window: { width: 1920, height: 1080 }, async play(tab, me) {
  const large = () => tab.evaluate("document.documentElement.classList.contains('board')");
  await me.press('board', { sends: '' });
  check('the class view on', await large(), true);
  await me.settle();
  for (const k of [1, 2, 3]) {
    await question(tab, k);
    const got = await tab.evaluate(layout);
    check(`question ${k} on the board: the table at ${got.size} px, 43 or more`, got.size >= 43, true);
    check(`question ${k} on the board: its lines on one line`, got.counts, Array(11).fill(1));
    for (const id of ['screen', 'help', 'pile1', 'pile2', 'pile3']) {
      check(`question ${k} on the board: ${id} in view`, await tab.evaluate(visible(id)), true);
    }
    if (k === 1) {
      await tab.press([keys.escape]);
      // (Full screen is left in the browser's own time.)
      await waitFor(tab, "!document.documentElement.classList.contains('board')", 'Esc to leave the class view', 3000)
        .catch(() => {});
      check('Esc leaves the class view', await large(), false);
      await me.press('board', { sends: '' });
      check('the class view on again', await large(), true);
      await me.settle();
    }
    await me.press(`pile${k}`);
  }
  check('the number named, on the board', await tab.evaluate(visible('reveal-number')), true);
  await me.press('board', { sends: '' });
  check('the same control leaves the class view', await large(), false);
  await me.press('finish', { sends: 'q\n' });
  await compare(tab, me, clock, 'a game on the board');
} };

// Text twice the size: the table no smaller, and larger where there is
// room; nothing to scroll sideways.
for (const [name, window] of [['phone', sizes['360x640']], ['desk', sizes['1280x800']]]) {
  cases[`text_200_${name}`] = { window, async play(tab, me, url, framed) {
    const normal = (await tab.evaluate(layout)).size;
    await open(tab, `${url}?text200`, framed);
    await me.settle();
    const got = await tab.evaluate(layout);
    check('nothing to scroll sideways at 200 % text', got.sideways, false);
    check('the rule and each row on one line at 200 % text', got.counts, Array(11).fill(1));
    check(`the table's text at 200 % (${got.size} px), against ${normal} px at 100 %`,
      // (A window's own scroll bar, where the longer page needs one, may
      // take a few pixels.)
      name === 'phone' ? got.size >= 0.9 * normal : got.size > normal, true);
    for (const answer of ['1', '1', '1', 'q']) await me.line(answer);
    await compare(tab, me, clock, 'a game at 200 % text');
  } };
}

// A reader who asks for less motion gets the reveal still: Yes says its
// word, and nothing moves.
cases.still = { window: desk, still: true, async play(tab, me) {
  check('less motion asked', await tab.evaluate("matchMedia('(prefers-reduced-motion: reduce)').matches"), true);
  for (const answer of ['1', '2', '3']) await me.line(answer);
  await me.press('yes');
  check('a word of joy for Yes', /^Ta-da!/.test(await tab.evaluate(text('reveal-says'))), true);
  check('the number still', await tab.evaluate(celebration), { shapes: 1, animations: [] });
  await me.press('finish', { sends: 'q\n' });
  await compare(tab, me, clock, 'a game with less motion');
} };

// Every question, the closing screen, the reveal, the look back and the
// end, checked by axe: nothing found, in light and dark colours, at a
// phone's size, a desk's and a board's (in the class view).
const auditSizes = { phone: sizes['360x640'], desk, board: { width: 1920, height: 1080 } };
for (const scheme of ['light', 'dark']) {
  for (const [place, window] of Object.entries(auditSizes)) {
    cases[`axe_${scheme}_${place}`] = { window, dark: scheme === 'dark', async play(tab, me) {
      const kind = window.phone && tab.taps ? 'touch' : 'mouse';
      check(`the browser in ${scheme} mode`,
        await tab.evaluate("matchMedia('(prefers-color-scheme: dark)').matches"), scheme === 'dark');
      await tab.evaluate(`(() => { ${readFileSync(axe, 'utf8')}; return true; })()`);
      const audit = async (where) => {
        const found = await tab.evaluate(`axe.run(document, { resultTypes: ['violations'] })
          .then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')))`);
        check(`axe at ${where}, ${scheme}, at a ${place}'s size`, found, []);
      };
      if (place === 'board') await me.press('board', { kind, sends: '' });
      for (const k of [1, 2, 3]) {
        await audit(`question ${k}`);
        await me.press(`pile${k}`, { kind });
      }
      await audit('the closing screen');
      await me.press('yes', { kind, sends: '' });
      await audit('the reveal, after Yes');
      await me.press('look', { kind, sends: '' });
      await audit('the look back');
      await me.press('finish', { kind, sends: 'q\n' });
      await audit('the end');
      await compare(tab, me, clock, `a game in ${scheme} colours at a ${place}'s size`);
    } };
  }
}

async function main() {
  const chosen = cases[caseName];
  if (!chosen) throw new Error(`no case ${caseName}; the cases: ${Object.keys(cases)}`);
  mkdirSync(path.join(outputDir, 'screenshots'), { recursive: true });
  const server = await serve(chosen);
  let tab;
  try {
    tab = await launch(engine, binary, { outputDir, name: `${engine}-${caseName}`, dark: chosen.dark, still: chosen.still,
                                          miniBrowser, xvfb });
  } catch (error) {
    await server.close();
    throw error;
  }
  try {
    const { width, height, scale, phone } = chosen.window;
    const size = await tab.resize(width, height, { scale, phone });
    const framed = size && (size[0] !== width || size[1] !== height) ? [width, height] : null;
    if (framed) console.log(`the window's page cannot be ${width}x${height}: played in a frame of that size`);
    await open(tab, chosen.fromDisk ? pathToFileURL(path.resolve(page)).href : server.url, framed);
    if (!chosen.noWasm) {
      const first = await tab.evaluate("performance.getEntriesByName('first-screen')[0].startTime");
      console.log(`first screen ${Math.round(first)} ms after the page began to load`);
      writeFileSync(path.join(outputDir, `first-screen-${engine}-${caseName}.ms`), `${Math.round(first)}\n`);
    }
    const me = player(tab);
    try {
      await me.settle();
      await chosen.play(tab, me, server.url, framed);
    } finally {
      // What the page threw, also where the case stopped on it; the page
      // opened from disk has no script of the server's to keep it.
      const thrown = await tab.evaluate('window.problemsForTest || []').catch(() => []);
      check('exceptions in the page', [...tab.problems, ...thrown].join('\n'), '');
    }
    check('what the page asked the server for', server.requests, [...new Set(server.requests)]
      .filter((url) => url.startsWith('/pile_trick.html')));
    check('the icon, in the page itself', await tab.evaluate(
      "document.querySelector('link[rel~=icon]').href.startsWith('data:image/')"), true);
  } finally {
    await tab.close();
    await server.close();
  }
  if (failures.length > 0) {
    console.error(failures.join('\n'));
    process.exit(1);
  }
  console.log(`${engine} ${caseName}: the page played as the native program does`);
}

// A case that stops on an error says too what failed before it.
main().catch((error) => {
  console.error([...failures, error.message].join('\n'));
  process.exit(1);
});
