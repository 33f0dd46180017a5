// SPDX-License-Identifier: MIT
// The page's accessibility, judged by axe-core.
import { readFileSync } from 'node:fs';
import { given, clock, check, compare, question, desk, sizes } from '../harness.mjs';

export const cases = {};

// Every question, the closing screen, the look back after No, the
// lesson, the reveal after Yes and the end, checked by axe: nothing
// found, in light and dark colours, at a phone's size, a desk's and a
// board's (in the class view).
const auditSizes = { phone: sizes['360x640'], desk, board: { width: 1920, height: 1080 } };
for (const scheme of ['light', 'dark']) {
  for (const [place, window] of Object.entries(auditSizes)) {
    cases[`axe_${scheme}_${place}`] = {
      window,
      dark: scheme === 'dark',
      async play(tab, me) {
        const kind = window.phone && tab.taps ? 'touch' : 'mouse';
        check(
          `the browser in ${scheme} mode`,
          await tab.evaluate("matchMedia('(prefers-color-scheme: dark)').matches"),
          scheme === 'dark',
        );
        await tab.evaluate(`(() => { ${readFileSync(given.axe, 'utf8')}; return true; })()`);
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
        await me.press('no', { kind, sends: '' });
        await audit('the look back, after No');
        // (Back up from the look back, as a person scrolls.)
        await me.press('teach', { kind, sends: '', scroll: true });
        await audit('the lesson');
        await me.press('yes', { kind, sends: '', scroll: true });
        await audit('the reveal, after Yes');
        await me.press('finish', { kind, sends: 'q\n', scroll: true });
        await audit('the end');
        await compare(tab, me, clock, `a game in ${scheme} colours at a ${place}'s size`);
      },
    };
  }
}
