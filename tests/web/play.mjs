// SPDX-License-Identifier: MIT
// Plays the web page in headless Chromium as a person does: it opens the
// page from disk, every other request refused, with the clock frozen,
// types and clicks, and saves a screenshot of each screen.  What the page
// shows as the program's output, with the player's echoes left out, must
// be byte for byte what the native program writes given the same input,
// clock and rand (the reference), and its exit status the same.
//
//   node play.mjs CASE PAGE REFERENCE CHROMIUM OUTPUT_DIR
//
// The browser is driven through its DevTools protocol on a pipe, which
// needs nothing beyond Node.js itself.
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [caseName, page, reference, chromium, outputDir] = process.argv.slice(2);
const clock = 1767225600; // the second every case starts in
const deadlineMs = 10000;
const lastOption = "If it's in pile 3 type 3 and press ENTER\n\n";

// --- the browser ------------------------------------------------------

function launch() {
  const profile = mkdtempSync(path.join(outputDir, `profile-${caseName}-`));
  const args = ['--headless=new', '--remote-debugging-pipe', '--disable-gpu', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-default-apps', '--host-resolver-rules=MAP * ~NOTFOUND',
    `--user-data-dir=${profile}`, 'about:blank'];
  // Chromium will not start as root without it, and turns off its own
  // protection with it: only where the tests run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const child = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let said = '';
  child.stderr.on('data', (chunk) => { said += chunk; });
  let received = '';
  let nextId = 1;
  const waiting = new Map();
  const listeners = new Set();
  child.stdio[4].on('data', (chunk) => {
    received += chunk.toString('utf8');
    for (let end; (end = received.indexOf('\0')) >= 0; received = received.slice(end + 1)) {
      const message = JSON.parse(received.slice(0, end));
      const call = waiting.get(message.id);
      if (call) {
        waiting.delete(message.id);
        if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
        else call.resolve(message.result);
      } else {
        for (const listener of listeners) listener(message);
      }
    }
  });
  child.on('exit', () => {
    for (const call of waiting.values()) call.reject(new Error(`Chromium ended; it said:\n${said}`));
  });
  return {
    send(method, params = {}, sessionId = undefined) {
      const id = nextId++;
      child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
      return new Promise((resolve, reject) => waiting.set(id, { resolve, reject, method }));
    },
    listen(listener) { listeners.add(listener); },
    // Asked to close, as a window is; its helpers may still be leaving
    // files in its profile for a moment after it has gone.
    async close() {
      const ended = new Promise((resolve) => child.on('exit', resolve));
      this.send('Browser.close').catch(() => {});
      const killer = setTimeout(() => child.kill('SIGKILL'), 5000);
      await ended;
      clearTimeout(killer);
      rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    },
  };
}

// A tab of its own, sized as the case asks, its clock frozen, every
// request but the page's own refused and counted.
async function open(browser, width, height) {
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const send = (method, params) => browser.send(method, params, sessionId);
  const tab = { send, refused: [], loaded: null, problems: [] };
  let loaded;
  tab.loaded = new Promise((resolve) => { loaded = resolve; });
  browser.listen((message) => {
    if (message.sessionId !== sessionId) return;
    if (message.method === 'Page.loadEventFired') loaded();
    if (message.method === 'Runtime.exceptionThrown') {
      tab.problems.push(message.params.exceptionDetails.exception?.description ?? 'an exception');
    }
    if (message.method === 'Fetch.requestPaused') {
      const { requestId, request } = message.params;
      if (request.url.startsWith('file:')) {
        send('Fetch.continueRequest', { requestId });
      } else {
        tab.refused.push(request.url);
        send('Fetch.failRequest', { requestId, errorReason: 'BlockedByClient' });
      }
    }
  });
  await send('Page.enable');
  await send('Runtime.enable');
  await send('Fetch.enable', { patterns: [{ urlPattern: '*' }] });
  await send('Emulation.setDeviceMetricsOverride',
    { width, height, deviceScaleFactor: 1, mobile: width < 600 });
  await send('Page.addScriptToEvaluateOnNewDocument', {
    source: `(() => { let now = ${clock * 1000}; Date.now = () => now;
                      window.setClockForTest = (seconds) => { now = seconds * 1000; }; })();`,
  });
  return tab;
}

async function evaluate(tab, expression) {
  const { result, exceptionDetails } = await tab.send('Runtime.evaluate',
    { expression, returnByValue: true, awaitPromise: true });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
  return result.value;
}

async function waitFor(tab, expression, what) {
  const deadline = Date.now() + deadlineMs;
  while (!(await evaluate(tab, expression))) {
    if (Date.now() > deadline) throw new Error(`timed out after ${deadlineMs} ms waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// What #screen shows, without what the player typed.
const shownOutput = `(() => { const copy = document.getElementById('screen').cloneNode(true);
  copy.querySelectorAll('.typed').forEach((echo) => echo.remove());
  return copy.textContent; })()`;

// --- a person at the page ---------------------------------------------

let shots = 0;

function player(tab) {
  let typed = '';
  const key = (params) => tab.send('Input.dispatchKeyEvent', params);
  const me = {
    // Everything the page was given, as the program reads it.
    get typed() { return typed; },
    // Waits until the program has taken what it was given and waits for
    // more, or has ended, and saves a screenshot of what is on the screen.
    async settle() {
      let before = null;
      for (;;) {
        const now = await evaluate(tab, `JSON.stringify([${shownOutput},
          document.getElementById('help').textContent, document.body.dataset.exitStatus])`);
        if (now === before) break;
        before = now;
        await new Promise((resolve) => setTimeout(resolve, 60));
      }
      const { data } = await tab.send('Page.captureScreenshot', { format: 'png' });
      writeFileSync(path.join(outputDir, 'screenshots', `${caseName}-${++shots}.png`),
        Buffer.from(data, 'base64'));
    },
    async type(line) {
      for (const character of line) await key({ type: 'keyDown', text: character, key: character });
      typed += line;
    },
    async enter() {
      await key({ type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' });
      await key({ type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
      typed += '\n';
      await me.settle();
    },
    async line(text) {
      await me.type(text);
      await me.enter();
    },
    async endOfInput() {
      await key({ type: 'keyDown', key: 'd', code: 'KeyD', windowsVirtualKeyCode: 68, modifiers: 2 });
      await key({ type: 'keyUp', key: 'd', code: 'KeyD', windowsVirtualKeyCode: 68, modifiers: 2 });
      await me.settle();
    },
    async click(id) {
      const box = await evaluate(tab, `(() => { const r = document.getElementById('${id}')
        .getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
      for (const type of ['mousePressed', 'mouseReleased']) {
        await tab.send('Input.dispatchMouseEvent',
          { type, x: box[0], y: box[1], button: 'left', clickCount: 1 });
      }
      if (/^pile[123]$/.test(id)) typed += `${id.slice(-1)}\n`;
      await me.settle();
    },
    focused: () => evaluate(tab, 'document.activeElement && document.activeElement.id'),
  };
  return me;
}

// What the native program writes, and its status, for this input at the
// given second of the clock.
function native(input, seconds) {
  const run = spawnSync(reference, [], { input, env: { PILE_TRICK_CLOCK: String(seconds) } });
  if (run.error) throw run.error;
  return { output: run.stdout.toString('latin1'), status: run.status === 255 ? -1 : run.status };
}

const failures = [];
function check(what, got, expected) {
  if (got !== expected) {
    failures.push(`${what}:\n  got      ${JSON.stringify(got)}\n  expected ${JSON.stringify(expected)}`);
  }
}

// The run on the screen now, against the native program's.
async function compare(tab, me, seconds, label) {
  await waitFor(tab, 'document.body.dataset.exitStatus !== undefined', `${label}'s end`);
  const expected = native(me.typed, seconds);
  check(`${label}: the program's output`, await evaluate(tab, shownOutput), expected.output);
  check(`${label}: the exit status`, Number(await evaluate(tab, 'document.body.dataset.exitStatus')),
    expected.status);
  check(`${label}: the field and the buttons disabled at the end`,
    await evaluate(tab, `['answer', 'pile1', 'pile2', 'pile3']
      .every((id) => document.getElementById(id).disabled)`), true);
  check(`${label}: Play again offered`, await evaluate(tab, '!document.getElementById("again").hidden'),
    true);
}

// --- the cases --------------------------------------------------------

const cases = {
  async typed(tab, me) {
    const text = (id) => evaluate(tab, `document.getElementById('${id}').textContent`);
    check('the help at a question', (await text('help')).includes('type 1, 2 or 3, then press Enter'),
      true);
    check('what a screen reader is told of a question', /^Pile 1: \d+(, \d+){8}\. Pile 2: /
      .test(await text('announce')), true);
    for (const answer of ['1', '2', '3']) await me.line(answer);
    const number = /Your number is :\n\n(?:.*\n){3}.{37}(..)/.exec(await evaluate(tab, shownOutput));
    check('what a screen reader is told of the closing screen',
      (await text('announce')).startsWith(`Your number is ${number && number[1].trim()}.`), true);
    await me.line('ok');
    await compare(tab, me, clock, 'a game typed');
  },
  async buttons(tab, me) {
    for (const id of ['pile2', 'pile1', 'pile3']) await me.click(id);
    check('the focus after a button', await me.focused(), 'answer');
    check('the help at the closing screen', await evaluate(tab, 'document.getElementById("help").textContent'),
      'To finish, type a number or a letter, then press Enter.');
    await me.line('7');
    await compare(tab, me, clock, 'a game with the buttons');
  },
  async odd_input(tab, me) {
    for (const line of ['abc', '2)', '+3', '-1', '99999999999999999999', '', '1', 'z']) {
      await me.line(line);
    }
    await compare(tab, me, clock, 'odd input');
  },
  async typed_ahead(tab, me) {
    await me.line('3 1 2 9');
    await compare(tab, me, clock, 'answers typed ahead');
  },
  async ctrl_d(tab, me) {
    await me.line('2');
    await me.endOfInput();
    await compare(tab, me, clock, 'Ctrl+D at the second question');
  },
  async again(tab, me) {
    for (const answer of ['1', '2', '3', '4']) await me.line(answer);
    await compare(tab, me, clock, 'the first run');
    // A new run, in a later second: its table must be that second's.
    await evaluate(tab, `setClockForTest(${clock + 7})`);
    await me.click('again');
    check('the focus after Play again', await me.focused(), 'answer');
    const second = player(tab);
    await second.settle();
    for (const answer of ['2', '2', '2', 'q']) await second.line(answer);
    await compare(tab, second, clock + 7, 'the run after Play again');
  },
  async phone(tab, me) {
    check('sideways scrolling of the page', await evaluate(tab,
      'document.documentElement.scrollWidth <= document.documentElement.clientWidth'), true);
    // Nothing to scroll sideways, and the table's rule, its widest line,
    // on one line of the screen, unwrapped.
    const fits = `(() => { const s = document.getElementById('screen');
      const text = [...s.childNodes].find((node) => node.nodeType === Node.TEXT_NODE);
      const rule = document.createRange();
      rule.setStart(text, text.data.indexOf('---'));
      rule.setEnd(text, text.data.indexOf('---') + 43);
      return s.scrollWidth <= s.clientWidth && rule.getClientRects().length === 1; })()`;
    check('sideways scrolling of the first screen', await evaluate(tab, fits), true);
    for (const answer of ['1', '2', '3']) await me.line(answer);
    check('sideways scrolling of the closing screen', await evaluate(tab, fits), true);
    await me.line('x');
    await compare(tab, me, clock, 'a game on a phone');
  },
};

async function main() {
  if (!cases[caseName]) throw new Error(`no case ${caseName}; the cases: ${Object.keys(cases)}`);
  mkdirSync(path.join(outputDir, 'screenshots'), { recursive: true });
  const browser = launch();
  try {
    const [width, height] = caseName === 'phone' ? [390, 844] : [1024, 900];
    const tab = await open(browser, width, height);
    await tab.send('Page.navigate', { url: pathToFileURL(path.resolve(page)).href });
    await tab.loaded;
    const me = player(tab);
    await waitFor(tab, `document.getElementById('screen').textContent.endsWith(${JSON.stringify(lastOption)})`,
      'the first screen');
    check('the focus when the page opens', await me.focused(), 'answer');
    const first = await evaluate(tab, "performance.getEntriesByName('first-screen')[0].startTime");
    console.log(`first screen ${Math.round(first)} ms after the page began to load`);
    writeFileSync(path.join(outputDir, `first-screen-${caseName}.ms`), `${Math.round(first)}\n`);
    await me.settle();
    await cases[caseName](tab, me);
    check('requests refused', tab.refused.join(' '), '');
    check('exceptions in the page', tab.problems.join('\n'), '');
  } finally {
    await browser.close();
  }
  if (failures.length > 0) {
    console.error(failures.join('\n'));
    process.exit(1);
  }
  console.log(`${caseName}: the page played as the native program does`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
