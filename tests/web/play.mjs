// SPDX-License-Identifier: MIT
// Plays the web page in a real browser, headless, as a person does: the
// cases of one topic (a file of cases/), one after another, each in the
// page loaded afresh, in one browser for all those that ask for the same
// reader's settings (dark colours, less motion) and the same scroll
// bars.  Each case says whether it passed, and what failed; the run fails
// if any case did.
//
//   node play.mjs ENGINE TOPIC PAGE REFERENCE BROWSER OUTPUT_DIR AXE MINIBROWSER XVFB CASE...
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './browsers.mjs';
import { check, failures, given, open, player, serve } from './harness.mjs';

const [engine, topic, page, reference, binary, outputDir, axe, miniBrowser, xvfb, ...names] =
  process.argv.slice(2);
Object.assign(given, { engine, page, reference, outputDir, axe });
const { cases } = await import(`./cases/${topic}.mjs`);

// One case in the tab: the page served, the window sized, the case
// played, and what the page threw or asked the server for checked.
async function playCase(tab, name, chosen) {
  const server = await serve(chosen);
  tab.problems.length = 0;
  try {
    const { width, height, scale, phone } = chosen.window;
    const size = await tab.resize(width, height, { scale, phone });
    const framed = size && (size[0] !== width || size[1] !== height) ? [width, height] : null;
    if (framed)
      console.log(`the window's page cannot be ${width}x${height}: played in a frame of that size`);
    await open(tab, chosen.fromDisk ? pathToFileURL(path.resolve(page)).href : server.url, framed);
    if (!chosen.noWasm) {
      const first = await tab.evaluate(
        () => performance.getEntriesByName('first-screen')[0].startTime,
      );
      console.log(`first screen ${Math.round(first)} ms after the page began to load`);
      writeFileSync(
        path.join(outputDir, `first-screen-${engine}-${name}.ms`),
        `${Math.round(first)}\n`,
      );
    }
    const me = player(tab);
    try {
      await me.settle();
      await chosen.play(tab, me, server.url, framed);
    } finally {
      // What the page threw, also where the case stopped on it; the page
      // opened from disk has no script of the server's to keep it.
      const thrown = await tab.evaluate(() => window.problemsForTest || []).catch(() => []);
      check('exceptions in the page', [...tab.problems, ...thrown].join('\n'), '');
    }
    check(
      'what the page asked the server for',
      server.requests,
      [...new Set(server.requests)].filter((url) => url.startsWith('/pile_trick.html')),
    );
    check(
      'the icon, in the page itself',
      await tab.evaluate(() =>
        document.querySelector('link[rel~=icon]').href.startsWith('data:image/'),
      ),
      true,
    );
  } finally {
    await server.close();
  }
}

// The cases asked for, in order, each found in the topic's file.
const chosen = names.map((name) => {
  if (!cases[name])
    throw new Error(`no case ${name} in cases/${topic}.mjs; its cases: ${Object.keys(cases)}`);
  return [name, cases[name]];
});
mkdirSync(path.join(outputDir, 'screenshots'), { recursive: true });
const failed = [];
let tab = null;
let settings = '';
for (const [name, found] of chosen) {
  given.caseName = name;
  failures.length = 0;
  const wanted = JSON.stringify([!!found.dark, !!found.still, !!found.besideScrollBars]);
  try {
    // A browser for the reader's settings the case asks for; a new one
    // after a case that stopped on an error, which may have left it
    // unable to go on.
    if (tab && settings !== wanted) {
      await tab.close();
      tab = null;
    }
    if (!tab) {
      tab = await launch(engine, binary, {
        outputDir,
        name: `${engine}-${topic}`,
        dark: found.dark,
        still: found.still,
        besideScrollBars: found.besideScrollBars,
        miniBrowser,
        xvfb,
      });
      settings = wanted;
    }
    await playCase(tab, name, found);
  } catch (error) {
    // A case that stops on an error says too what failed before it.
    failures.push(error.message);
    await tab?.close().catch(() => {});
    tab = null;
  }
  if (failures.length > 0) {
    failed.push(name);
    console.error(`${engine} ${name} FAILED:\n${failures.join('\n')}`);
  } else {
    console.log(`${engine} ${name}: the page played as the native program does`);
  }
}
await tab?.close();
if (failed.length > 0) {
  console.error(
    `${engine} ${topic}: ${failed.length} of ${chosen.length} cases failed: ${failed.join(' ')}`,
  );
  process.exit(1);
}
