// SPDX-License-Identifier: MIT
// How the page starts: opened from disk, and in a browser without
// WebAssembly.
import { readFileSync } from 'node:fs';
import { given, check, waitFor, text, exitStatus, question, named, desk } from '../harness.mjs';
import { pileOf } from '../tables.mjs';

export const cases = {};

// Opened from disk, with the clock running: the number named is the
// one in every pile pressed.
cases.from_disk = {
  window: desk,
  fromDisk: true,
  async play(tab, me) {
    let table = await question(tab, 1);
    const secret = table[2][8];
    for (const k of [1, 2, 3]) {
      if (k > 1) table = await question(tab, k);
      await me.press(`pile${pileOf(table, secret)}`);
    }
    check('the number named, from disk', await named(tab), secret);
    await me.press('finish', { sends: 'q\n' });
    await waitFor(tab, 'the end from disk', () => document.body.dataset.exitStatus !== undefined);
    check('the exit status from disk', await tab.evaluate(exitStatus), '0');
  },
};

// No WebAssembly: the page says the trick cannot start.
cases.no_wasm = {
  window: desk,
  noWasm: true,
  async play(tab) {
    check(
      'the help line without WebAssembly',
      /^The trick cannot start in this browser \(it has no WebAssembly\)/.test(
        await tab.evaluate(text, 'help'),
      ),
      true,
    );
    check(
      'a line for a browser without JavaScript',
      /<noscript><p[^>]*>[^<]*JavaScript[^<]*<\/p><\/noscript>/.test(
        readFileSync(given.page, 'latin1'),
      ),
      true,
    );
  },
};
