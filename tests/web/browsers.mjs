// SPDX-License-Identifier: MIT
// The three browser engines, each driven as the web cases need it, with
// nothing beyond Node.js itself:
//   chromium  its DevTools protocol, on a pipe;
//   firefox   WebDriver BiDi, which Firefox speaks itself, on a WebSocket;
//   webkit    classic WebDriver, through WebKitGTK's WebKitWebDriver and
//             its MiniBrowser, on a display of its own (Xvfb).
// Each gives a tab: goto; evaluate(fn, ...args), fn called in the page
// with args (its source goes there, as the protocols take text, so it
// uses nothing of Node's; args and its value go as JSON); resize; point
// (a mouse click, a double click or a tap at a point of the page); press
// (keys, as W3C WebDriver names them); screenshot and close.  Where a
// window cannot have the size asked (WebKit's has a least width), resize
// gives the size it has, and the tab has enterFrame: the caller then
// plays the page in a frame of the size asked, and calls enterFrame once
// the frame is loaded, so that what follows is done in it.
// A browser that cannot start fails with what it said, not a stack trace.
import { spawn } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import path from 'node:path';
import { inflateSync } from 'node:zlib';

export const keys = {
  enter: '\uE007',
  control: '\uE009',
  shift: '\uE008',
  down: '\uE015',
  escape: '\uE00C',
  tab: '\uE004',
};
const startMs = 30000;

// --- what every engine shares -----------------------------------------

// A child whose words are kept, for when it fails.
function child(command, args, options = {}) {
  const process_ = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], ...options });
  const said = { text: '' };
  for (const stream of [process_.stdout, process_.stderr]) {
    stream?.on('data', (chunk) => {
      said.text += chunk;
    });
  }
  process_.on('error', (error) => {
    said.text += `${error.message}\n`;
  });
  const started = { process: process_, said, gone: false, detached: !!options.detached };
  started.ended = new Promise((resolve) => process_.on('exit', resolve)).then(() => {
    started.gone = true;
  });
  return started;
}

function cannotStart(name, said) {
  return new Error(`${name} could not start; it said:\n${said.trim() || '(nothing)'}`);
}

// Waits for a line matching pattern in what a child says, or its end.
function waitToSay(started, pattern, name) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(cannotStart(name, started.said.text)), startMs);
    const look = () => {
      const match = pattern.exec(started.said.text);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    };
    for (const stream of started.process.stdio) stream?.on?.('data', look);
    started.ended.then(() => {
      clearTimeout(timer);
      reject(cannotStart(name, started.said.text));
    });
  });
}

// Asked to close, as a window is, or else told to end; a child started
// in a group of its own (detached) ends with everything it started.
function signal(started, name) {
  try {
    process.kill(started.detached ? -started.process.pid : started.process.pid, name);
  } catch {
    // It has ended already.
  }
}
async function stop(started, ask) {
  if (ask) ask().catch(() => {});
  else signal(started, 'SIGTERM');
  const killer = setTimeout(() => signal(started, 'SIGKILL'), 5000);
  await started.ended;
  clearTimeout(killer);
}

// Helpers leave files in a profile for a moment after the browser ends;
// one still writing there is no failure of the page's, only a folder left
// in the build.
function removeProfile(dir) {
  try {
    rmSync(dir, { recursive: true, force: true, maxRetries: 50, retryDelay: 100 });
  } catch (error) {
    console.log(`left ${dir}: ${error.message}`);
  }
}

// A press of the pointer at (x, y), count times, as WebDriver's actions.
function pointerActions(kind, x, y, count) {
  const actions = [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }];
  for (let i = 0; i < count; i++) {
    actions.push({ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 });
  }
  return [{ type: 'pointer', id: kind, parameters: { pointerType: kind }, actions }];
}

// Keys pressed one after another; the control or shift key held through
// the next one.
function keyActions(list) {
  const actions = [];
  for (let i = 0; i < list.length; i++) {
    if (list[i] === keys.control || list[i] === keys.shift) {
      actions.push(
        { type: 'keyDown', value: list[i] },
        { type: 'keyDown', value: list[i + 1] },
        { type: 'keyUp', value: list[i + 1] },
        { type: 'keyUp', value: list[i] },
      );
      i++;
    } else {
      actions.push({ type: 'keyDown', value: list[i] }, { type: 'keyUp', value: list[i] });
    }
  }
  return [{ type: 'key', id: 'keyboard', actions }];
}

// How many pages a PDF, in base64, has: its page objects, in the file or
// in its compressed streams (Firefox keeps them there).
function pdfPages(data) {
  const file = Buffer.from(data, 'base64');
  const whole = file.toString('latin1');
  const texts = [whole];
  for (const match of whole.matchAll(/stream\r?\n/g)) {
    const start = match.index + match[0].length;
    try {
      texts.push(
        inflateSync(file.subarray(start, whole.indexOf('endstream', start))).toString('latin1'),
      );
    } catch {
      // Not compressed, or not by zlib: its text is the file's own.
    }
  }
  const pages = (text) => (text.match(/\/Type\s*\/Page(?!s)/g) || []).length;
  return texts.reduce((count, text) => count + pages(text), 0);
}

// The text that calls fn with args in the page, its value (once any
// promise it gives is kept) as JSON text.
function calling(fn, args) {
  if (typeof fn !== 'function') throw new TypeError(`evaluate takes a function, not ${fn}`);
  const call = `(${fn}).apply(null, ${JSON.stringify(args)})`;
  return `Promise.resolve(${call}).then((value) => JSON.stringify(value))`;
}
// How a function that failed in the page is named in the error.
const named = (fn) => fn.name || String(fn).slice(0, 80);

// --- Chromium: the DevTools protocol ----------------------------------

async function chromium(binary, { profile, dark, still }) {
  const args = [
    '--headless=new',
    '--remote-debugging-pipe',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-default-apps',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    `--user-data-dir=${profile}`,
    'about:blank',
  ];
  // Chromium will not start as root without it, and turns off its own
  // protection with it: only where the tests run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const started = child(binary, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  const pipe = started.process.stdio;
  let received = '';
  let nextId = 1;
  const waiting = new Map();
  const listeners = new Set();
  pipe[3].on('error', () => {});
  pipe[4].on('data', (chunk) => {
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
  started.ended.then(() => {
    for (const call of waiting.values()) call.reject(cannotStart('Chromium', started.said.text));
  });
  const send = (method, params = {}, sessionId = undefined) => {
    const id = nextId++;
    pipe[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => waiting.set(id, { resolve, reject, method }));
  };

  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  const tabSend = (method, params) => send(method, params, sessionId);
  const problems = [];
  let loaded = () => {};
  listeners.add((message) => {
    if (message.sessionId !== sessionId) return;
    if (message.method === 'Page.loadEventFired') loaded();
    if (message.method === 'Runtime.exceptionThrown') {
      problems.push(message.params.exceptionDetails.exception?.description ?? 'an exception');
    }
  });
  await tabSend('Page.enable');
  await tabSend('Runtime.enable');
  await tabSend('Emulation.setEmulatedMedia', {
    features: [
      { name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' },
      { name: 'prefers-reduced-motion', value: still ? 'reduce' : 'no-preference' },
    ],
  });
  let touch = false;
  return {
    engine: 'chromium',
    taps: true,
    problems,
    async goto(url) {
      const load = new Promise((resolve) => {
        loaded = resolve;
      });
      await tabSend('Page.navigate', { url });
      await load;
    },
    async evaluate(fn, ...args) {
      const { result, exceptionDetails } = await tabSend('Runtime.evaluate', {
        expression: calling(fn, args),
        returnByValue: true,
        awaitPromise: true,
      });
      if (exceptionDetails)
        throw new Error(`${named(fn)}: ${exceptionDetails.exception?.description}`);
      return result.value === undefined ? undefined : JSON.parse(result.value);
    },
    // A phone's screen: laid out as a phone lays a page out (by its
    // viewport line), with a touch screen.
    async resize(width, height, { scale = 1, phone = false } = {}) {
      touch = phone;
      await tabSend('Emulation.setDeviceMetricsOverride', {
        width,
        height,
        deviceScaleFactor: scale,
        mobile: phone,
      });
      await tabSend('Emulation.setTouchEmulationEnabled', { enabled: phone, maxTouchPoints: 5 });
    },
    async point(kind, x, y, count = 1) {
      if (kind === 'touch') {
        if (!touch) throw new Error('a tap needs a phone-sized tab');
        for (let i = 0; i < count; i++) {
          await tabSend('Input.dispatchTouchEvent', {
            type: 'touchStart',
            touchPoints: [{ x, y }],
          });
          await tabSend('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        }
        return;
      }
      for (let i = 1; i <= count; i++) {
        for (const type of ['mousePressed', 'mouseReleased']) {
          await tabSend('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: i });
        }
      }
    },
    async press(list) {
      for (let i = 0; i < list.length; i++) {
        // (The modifier held through the next key: Ctrl is 2, Shift 8.)
        const modifiers = { [keys.control]: 2, [keys.shift]: 8 }[list[i]] ?? 0;
        const control = modifiers === 2;
        const key = modifiers ? list[++i] : list[i];
        // A named key, and the text it types (Enter's only), or a letter.
        const named = {
          [keys.enter]: [{ key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 }, '\r'],
          [keys.down]: [{ key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40 }],
          [keys.tab]: [{ key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9 }],
          [keys.escape]: [{ key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 }],
        };
        const [common, typed] = named[key] ?? [
          {
            key,
            code: /^[a-z]$/.test(key) ? `Key${key.toUpperCase()}` : undefined,
            windowsVirtualKeyCode: key.toUpperCase().charCodeAt(0),
          },
          key,
        ];
        await tabSend('Input.dispatchKeyEvent', {
          type: 'keyDown',
          ...common,
          text: control ? undefined : typed,
          modifiers,
        });
        await tabSend('Input.dispatchKeyEvent', {
          type: 'keyUp',
          ...common,
          modifiers,
        });
      }
    },
    // The page's accessibility tree, as a screen reader has it: each
    // node not ignored, with its role, name and description.
    async accessibility() {
      await tabSend('Accessibility.enable');
      const { nodes } = await tabSend('Accessibility.getFullAXTree');
      return nodes
        .filter((node) => !node.ignored)
        .map((node) => ({
          role: node.role?.value,
          name: node.name?.value ?? '',
          description: node.description?.value ?? '',
        }));
    },
    // The page printed on A4 (or US Letter, paper 'letter'): its pages'
    // count, and the value of fn in the page as printed.
    async printed(fn, paper = 'a4') {
      const [paperWidth, paperHeight] = { a4: [8.27, 11.69], letter: [8.5, 11] }[paper];
      // (Read first: a print tells the page it is done, with afterprint.)
      await tabSend('Emulation.setEmulatedMedia', { media: 'print' });
      const value = await this.evaluate(fn);
      await tabSend('Emulation.setEmulatedMedia', { media: '' });
      const { data } = await tabSend('Page.printToPDF', {
        paperWidth,
        paperHeight,
        printBackground: true,
      });
      return { pages: pdfPages(data), value };
    },
    // Enter held down: pressed, then repeated as a held key repeats.
    async hold(key) {
      if (key !== keys.enter) throw new Error('only Enter is held');
      const enter = { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' };
      await tabSend('Input.dispatchKeyEvent', { type: 'keyDown', ...enter });
      for (let i = 0; i < 3; i++) {
        await new Promise((resolve) => setTimeout(resolve, 40));
        await tabSend('Input.dispatchKeyEvent', { type: 'keyDown', ...enter, autoRepeat: true });
      }
      await tabSend('Input.dispatchKeyEvent', { type: 'keyUp', ...enter });
    },
    async screenshot() {
      const { data } = await tabSend('Page.captureScreenshot', { format: 'png' });
      return Buffer.from(data, 'base64');
    },
    async close() {
      await stop(started, () => send('Browser.close'));
      removeProfile(profile);
    },
  };
}

// --- Firefox: WebDriver BiDi over a WebSocket -------------------------

// Just enough of a WebSocket client for one local peer: text messages,
// masked as a client's must be, of any length.
function webSocket(url) {
  return new Promise((resolve, reject) => {
    const key = randomBytes(16).toString('base64');
    const request = http.request(url, {
      headers: {
        Connection: 'Upgrade',
        Upgrade: 'websocket',
        'Sec-WebSocket-Version': '13',
        'Sec-WebSocket-Key': key,
      },
    });
    request.on('error', reject);
    request.on('response', (response) =>
      reject(new Error(`no WebSocket at ${url}: ${response.statusCode}`)),
    );
    request.on('upgrade', (response, socket) => {
      let buffer = Buffer.alloc(0);
      let message = [];
      const peer = { onmessage: () => {}, onclose: () => {} };
      socket.on('data', (chunk) => {
        buffer = Buffer.concat([buffer, chunk]);
        for (;;) {
          if (buffer.length < 2) return;
          let length = buffer[1] & 0x7f;
          let at = 2;
          if (length === 126) {
            if (buffer.length < 4) return;
            length = buffer.readUInt16BE(2);
            at = 4;
          }
          if (length === 127) {
            if (buffer.length < 10) return;
            length = Number(buffer.readBigUInt64BE(2));
            at = 10;
          }
          if (buffer.length < at + length) return;
          const opcode = buffer[0] & 0x0f;
          const final = (buffer[0] & 0x80) !== 0;
          const payload = buffer.subarray(at, at + length);
          buffer = buffer.subarray(at + length);
          if (opcode === 8) {
            socket.end();
            return;
          }
          if (opcode === 1 || opcode === 0) {
            message.push(payload);
            if (final) {
              peer.onmessage(Buffer.concat(message).toString('utf8'));
              message = [];
            }
          }
        }
      });
      socket.on('close', () => peer.onclose());
      socket.on('error', () => {});
      peer.send = (text) => {
        const payload = Buffer.from(text, 'utf8');
        const mask = randomBytes(4);
        const size = payload.length < 126 ? 0 : payload.length < 65536 ? 2 : 8;
        const head = Buffer.alloc(2 + size + 4);
        head[0] = 0x81;
        if (size === 0) head[1] = 0x80 | payload.length;
        else if (size === 2) {
          head[1] = 0x80 | 126;
          head.writeUInt16BE(payload.length, 2);
        } else {
          head[1] = 0x80 | 127;
          head.writeBigUInt64BE(BigInt(payload.length), 2);
        }
        mask.copy(head, 2 + size);
        for (let i = 0; i < payload.length; i++) payload[i] ^= mask[i % 4];
        socket.write(Buffer.concat([head, payload]));
      };
      peer.close = () => socket.destroy();
      resolve(peer);
    });
    request.end();
  });
}

// What both WebDriver engines share: the W3C actions, for the pointer
// and the keys.
function webDriverTab(engine, call, taps) {
  return {
    engine,
    taps,
    problems: [],
    async point(kind, x, y, count = 1) {
      await call.actions(pointerActions(kind, x, y, count));
    },
    async press(list) {
      await call.actions(keyActions(list));
    },
  };
}

async function firefox(binary, { profile, dark, still, besideScrollBars }) {
  // Nothing of its own from the network, the page's colours as asked, and
  // scroll bars over the page, as a phone's are, or beside it, as some
  // desks' Firefox has them (besideScrollBars).
  const prefs = {
    'browser.shell.checkDefaultBrowser': false,
    'datareporting.policy.dataSubmissionEnabled': false,
    'toolkit.telemetry.enabled': false,
    'app.update.enabled': false,
    'browser.startup.page': 0,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'browser.safebrowsing.malware.enabled': false,
    'browser.safebrowsing.phishing.enabled': false,
    'extensions.update.enabled': false,
    'browser.newtabpage.enabled': false,
    'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
    'ui.prefersReducedMotion': still ? 1 : 0,
    'ui.useOverlayScrollbars': besideScrollBars ? 0 : 1,
    'dom.w3c_touch_events.enabled': 1,
    'remote.prefs.recommended': true,
  };
  writeFileSync(
    path.join(profile, 'user.js'),
    Object.entries(prefs)
      .map(([key, value]) => `user_pref(${JSON.stringify(key)}, ${JSON.stringify(value)});\n`)
      .join(''),
  );
  const started = child(
    binary,
    ['--headless', '--no-remote', '--remote-debugging-port=0', '--profile', profile, 'about:blank'],
    { env: { ...process.env, MOZ_CRASHREPORTER_DISABLE: '1' } },
  );
  const [, address] = await waitToSay(
    started,
    /WebDriver BiDi listening on (ws:\/\/\S+)/,
    'Firefox',
  );
  const socket = await webSocket(`${address.replace('ws:', 'http:')}/session`);
  let nextId = 1;
  const waiting = new Map();
  socket.onmessage = (text) => {
    const message = JSON.parse(text);
    const call = waiting.get(message.id);
    if (call) {
      waiting.delete(message.id);
      if (message.type === 'error')
        call.reject(new Error(`${call.method}: ${message.error} ${message.message}`));
      else call.resolve(message.result);
    } else if (message.method === 'log.entryAdded' && message.params.type === 'javascript') {
      tab.problems.push(message.params.text);
    }
  };
  socket.onclose = () => {
    for (const call of waiting.values()) call.reject(cannotStart('Firefox', started.said.text));
  };
  const send = (method, params = {}) => {
    const id = nextId++;
    socket.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => waiting.set(id, { resolve, reject, method }));
  };
  await send('session.new', { capabilities: {} });
  const { contexts } = await send('browsingContext.getTree', {});
  const context = contexts[0].context;
  await send('session.subscribe', { events: ['log.entryAdded'] });
  const tab = Object.assign(
    webDriverTab(
      'firefox',
      {
        actions: (actions) => send('input.performActions', { context, actions }),
      },
      true,
    ),
    {
      async goto(url) {
        await send('browsingContext.navigate', { context, url, wait: 'complete' });
      },
      async evaluate(fn, ...args) {
        const { result, exceptionDetails } = await send('script.evaluate', {
          expression: calling(fn, args),
          target: { context },
          awaitPromise: true,
        });
        if (exceptionDetails) throw new Error(`${named(fn)}: ${exceptionDetails.text}`);
        return result.type === 'string' ? JSON.parse(result.value) : undefined;
      },
      async resize(width, height, { scale = 1 } = {}) {
        await send('browsingContext.setViewport', {
          context,
          viewport: { width, height },
          devicePixelRatio: scale,
        });
      },
      async screenshot() {
        const { data } = await send('browsingContext.captureScreenshot', { context });
        return Buffer.from(data, 'base64');
      },
      // The page printed on A4 or US Letter: its pages' count (WebDriver
      // BiDi cannot show the page as printed, to read it: no value).
      async printed(fn, paper = 'a4') {
        const [width, height] = { a4: [21, 29.7], letter: [21.59, 27.94] }[paper];
        const { data } = await send('browsingContext.print', {
          context,
          background: true,
          page: { width, height },
        });
        return { pages: pdfPages(data), value: null };
      },
      async close() {
        await stop(started, () => send('browser.close'));
        socket.close();
        removeProfile(profile);
      },
    },
  );
  return tab;
}

// --- WebKit: classic WebDriver, with WebKitGTK's MiniBrowser ------------

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function webkit(binary, { profile, dark, still, miniBrowser, xvfb }) {
  // A display of its own, which Xvfb names on the descriptor it is given.
  const display = child(
    xvfb,
    ['-displayfd', '3', '-screen', '0', '4096x2400x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'pipe', 'pipe', 'pipe'] },
  );
  let named = false;
  display.process.stdio[3].on('data', (chunk) => {
    display.said.text += `${named ? '' : '\ndisplay :'}${chunk}`;
    named = true;
  });
  const [, number] = await waitToSay(display, /display :(\d+)\n/, 'Xvfb').catch(async (error) => {
    await stop(display);
    throw error;
  });
  const port = await freePort();
  // Less motion is asked as GTK's own setting for no animations.
  mkdirSync(path.join(profile, 'gtk-3.0'));
  writeFileSync(
    path.join(profile, 'gtk-3.0', 'settings.ini'),
    `[Settings]\ngtk-enable-animations=${still ? 0 : 1}\n`,
  );
  const env = {
    ...process.env,
    DISPLAY: `:${number}`,
    XDG_CACHE_HOME: profile,
    XDG_DATA_HOME: profile,
    XDG_CONFIG_HOME: profile,
    ...(dark ? { GTK_THEME: 'Adwaita:dark' } : {}),
  };
  // MiniBrowser and its web processes are the driver's: a group of its
  // own ends them all with it.
  const driver = child(binary, [`--port=${port}`], { env, detached: true });
  const call = async (method, route, body) => {
    for (let tries = 0; ; tries++) {
      try {
        const response = await fetch(`http://127.0.0.1:${port}${route}`, {
          method,
          headers: { 'Content-Type': 'application/json' },
          body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok)
          throw new Error(`${route}: ${answer.value?.error} ${answer.value?.message}`);
        return answer.value;
      } catch (error) {
        if (error.cause?.code !== 'ECONNREFUSED' || tries > 100 || driver.gone) {
          if (error.cause) throw cannotStart('WebKitWebDriver', driver.said.text);
          throw error;
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  };
  let session;
  try {
    session = await call('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        },
      },
    });
  } catch (error) {
    await stop(driver);
    await stop(display);
    throw error.message.includes('could not start')
      ? error
      : new Error(`${error.message}\n${driver.said.text}`);
  }
  const route = `/session/${session.sessionId}`;
  const tab = Object.assign(
    webDriverTab(
      'webkit',
      {
        actions: (actions) => call('POST', `${route}/actions`, { actions }),
      },
      false,
    ),
    {
      // A new page, or a window sized, is the window's own, whatever frame
      // the last case played in.
      async goto(url) {
        await call('POST', `${route}/frame`, { id: null });
        await call('POST', `${route}/url`, { url });
      },
      async evaluate(fn, ...args) {
        const value = await call('POST', `${route}/execute/async`, {
          script: `const done = arguments[arguments.length - 1];
                 ${calling(fn, args)}.then(done, (error) => done(JSON.stringify({ thrown: String(error) })));`,
          args: [],
        });
        const result = value === undefined || value === null ? undefined : JSON.parse(value);
        if (
          result &&
          typeof result === 'object' &&
          'thrown' in result &&
          Object.keys(result).length === 1
        ) {
          throw new Error(`${named(fn)}: ${result.thrown}`);
        }
        return result;
      },
      // The window is sized so that its page, not the window, has the size;
      // gives the size it has, as a window has a least width.
      async resize(width, height) {
        await call('POST', `${route}/frame`, { id: null });
        let size = { width, height };
        let inner;
        for (let tries = 0; tries < 4; tries++) {
          await call('POST', `${route}/window/rect`, size);
          inner = await tab.evaluate(() => [innerWidth, innerHeight]);
          if (inner[0] === width && inner[1] === height) break;
          // (A window the screen cannot hold stays as it is: played in a frame.)
          size = { width: size.width + width - inner[0], height: size.height + height - inner[1] };
          if (size.width <= 0 || size.height <= 0) break;
        }
        return inner;
      },
      // What follows is done in the page's first frame.
      async enterFrame() {
        await call('POST', `${route}/frame`, { id: 0 });
      },
      async screenshot() {
        return Buffer.from(await call('GET', `${route}/screenshot`), 'base64');
      },
      async close() {
        // The session is asked to end, for a while; then the driver is ended.
        await Promise.race([
          call('DELETE', route).catch(() => {}),
          new Promise((resolve) => setTimeout(resolve, 5000)),
        ]);
        await stop(driver);
        await stop(display);
        removeProfile(profile);
      },
    },
  );
  return tab;
}

const engines = { chromium, firefox, webkit };

// launch(ENGINE, BINARY, { outputDir, name, dark, still, miniBrowser, xvfb }):
// (dark and still: the reader asks for dark colours, and for less motion;
// besideScrollBars: scroll bars that take room beside the page, where the
// engine can be asked for them, Firefox)
// the engine's tab, in a new profile in outputDir, which the tab's close
// removes, and a browser that could not start leaves no profile behind.
export async function launch(engine, binary, { outputDir, name, ...options }) {
  const profile = mkdtempSync(path.join(outputDir, `profile-${name}-`));
  try {
    return await engines[engine](binary, { profile, ...options });
  } catch (error) {
    removeProfile(profile);
    throw error;
  }
}
