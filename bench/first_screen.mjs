// SPDX-License-Identifier: MIT
// How soon each page shows its first screen, in each browser engine
// found (Chromium, Firefox, WebKitGTK), as the page's own mark
// 'first-screen' says: the median over runs, each in a fresh browser at
// a desk's size, the page served from a local server.  Reports only.
//   node bench/first_screen.mjs RUNS OUTPUT_DIR MINIBROWSER PAGE...
// (MINIBROWSER: WebKitGTK's, or '' where there is none)
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import http from 'node:http';
import { launch } from '../tests/web/browsers.mjs';

const [runs, outputDir, miniBrowser, ...pages] = process.argv.slice(2);

// A program on the PATH, or null.
function found(...names) {
  for (const name of names) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  return null;
}
const xvfb = found('Xvfb');
const engines = {
  chromium: found('chromium', 'chromium-browser', 'google-chrome'),
  firefox: found('firefox-esr', 'firefox'),
  webkit: miniBrowser && xvfb ? found('WebKitWebDriver') : null,
};

function serve(file) {
  const html = readFileSync(file);
  const server = http.createServer((request, response) => {
    response.writeHead(request.url === '/page.html' ? 200 : 404, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(request.url === '/page.html' ? html : undefined);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function firstScreen(engine, binary, url) {
  const tab = await launch(engine, binary, { outputDir, name: `bench-${engine}`, miniBrowser, xvfb });
  try {
    await tab.resize(1024, 768);
    await tab.goto(url);
    for (;;) {
      const ms = await tab.evaluate(
        () => (performance.getEntriesByName('first-screen')[0] || {}).startTime || 0,
      );
      if (ms) return ms;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  } finally {
    await tab.close();
  }
}

mkdirSync(outputDir, { recursive: true });
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const servers = await Promise.all(pages.map(serve));
const urls = servers.map((server) => `http://127.0.0.1:${server.address().port}/page.html`);
const said = pages.map(() => []);
for (const [engine, binary] of Object.entries(engines)) {
  if (!binary) {
    console.log(`${engine}: not found`);
    continue;
  }
  // The pages in turn at each run, so that the machine's own drift
  // weighs on each alike.
  const times = pages.map(() => []);
  for (let i = 0; i < Number(runs); i++) {
    for (const [k, url] of urls.entries()) times[k].push(await firstScreen(engine, binary, url));
  }
  times.forEach((those, k) => said[k].push(`${engine} ${Math.round(median(those))} ms`));
}
for (const server of servers) {
  server.closeAllConnections();
  server.close();
}
pages.forEach((file, k) => console.log(`${file}: first screen, median of ${runs}: ${said[k].join(', ')}`));
