// SPDX-License-Identifier: MIT
// The page's accessibility, judged by axe-core.
import { readFileSync } from 'node:fs';
import { languages } from '../../../web/words.js';
import {
  given,
  clock,
  check,
  waitFor,
  open,
  player,
  compare,
  desk,
  windows,
  puzzleShown,
  speakerOf,
} from '../harness.mjs';

export const cases = {};

// Every question, the closing screen, the look back after No, the
// lesson, the reveal after Yes and the end, checked by axe: nothing
// found, in light and dark colours, at a phone's size, a desk's and a
// board's (in the class view).
const auditSizes = { phone: windows['360x640'], desk, board: { width: 1920, height: 1080 } };

// The colours of the lines that show where a control or the screen
// stands, and of the page behind them.
function edges() {
  const colour = (id, property) => getComputedStyle(document.getElementById(id))[property];
  return {
    field: colour('answer', 'borderTopColor'),
    screen: colour('screen', 'borderTopColor'),
    page: getComputedStyle(document.body).backgroundColor,
  };
}

// The contrast of two colours as CSS gives them ('rgb(r, g, b)'), as
// WCAG counts it: from 1 to 21.
function contrast(one, other) {
  const luminance = (css) => {
    const [r, g, b] = css
      .match(/[0-9.]+/g)
      .slice(0, 3)
      .map((c) => {
        const v = Number(c) / 255;
        return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}
// axe-core's script, run in the page as a script of its own; and axe's
// findings in the page as it stands (where).
async function audited(tab, where) {
  await tab.evaluate(
    (script) => {
      if (!window.axe) (0, eval)(script);
    },
    readFileSync(given.axe, 'utf8'),
  );
  const found = await tab.evaluate(() =>
    axe
      .run(document, { resultTypes: ['violations'] })
      .then((r) =>
        r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
      ),
  );
  check(`axe at ${where}`, found, []);
}

for (const scheme of ['light', 'dark']) {
  for (const [place, window] of Object.entries(auditSizes)) {
    cases[`axe_${scheme}_${place}`] = {
      window,
      dark: scheme === 'dark',
      async play(tab, me) {
        const kind = window.phone && tab.taps ? 'touch' : 'mouse';
        check(
          `the browser in ${scheme} mode`,
          await tab.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches),
          scheme === 'dark',
        );
        const audit = (where) => audited(tab, `${where}, ${scheme}, at a ${place}'s size`);
        // (axe does not judge the lines around the controls: WCAG asks
        // them 3:1 against the page.)
        const { field, screen, page } = await tab.evaluate(edges);
        for (const [what, colour] of [
          ['the field', field],
          ['the screen', screen],
        ]) {
          const ratio = contrast(colour, page);
          check(
            `${what}'s border at ${ratio.toFixed(2)}:1, in ${scheme}, 3:1 or more`,
            ratio >= 3,
            true,
          );
        }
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
        await me.press('lesson-turn', { kind, sends: '', scroll: true });
        await waitFor(tab, "the page's puzzle", puzzleShown);
        await audit('your turn');
        await me.press('yes', { kind, sends: '', scroll: true });
        await audit('the reveal, after Yes');
        await me.press('finish', { kind, sends: 'q\n', scroll: true });
        await audit('the end');
        await compare(tab, me, clock, `a game in ${scheme} colours at a ${place}'s size`);
      },
    };
  }
}

// In every other language, light and dark: a question and the reveal at
// a phone's size, the reveal, the lesson and "Your turn" at a desk's (the
// page opened anew there, as a phone's may be a frame), and a question on
// a board; each with the page's lang the language it speaks.
for (const { code, tag } of languages.filter((known) => known.code !== 'en')) {
  for (const scheme of ['light', 'dark']) {
    cases[`axe_${scheme}_${code}`] = {
      window: auditSizes.phone,
      dark: scheme === 'dark',
      languages: [tag],
      async play(tab, phone, url) {
        const say = await speakerOf(code);
        const kind = tab.taps ? 'touch' : 'mouse';
        const audit = (where) => audited(tab, `${where}, ${scheme}, in ${code}`);
        check(`the page in ${code}`, await tab.evaluate(() => document.documentElement.lang), tag);
        await audit("question 1, at a phone's size");
        for (const k of [1, 2, 3]) await phone.press(`pile${k}`, { kind });
        await audit("the reveal, at a phone's size");
        await tab.resize(desk.width, desk.height);
        await open(tab, `${url}?visit=2`);
        const me = player(tab);
        await me.settle();
        for (const k of [1, 2, 3]) await me.press(`pile${k}`);
        await audit("the reveal, at a desk's size");
        await me.press('yes', { sends: '', scroll: true });
        await me.press('teach', { sends: '', scroll: true });
        await audit("the lesson, at a desk's size");
        await me.press('lesson-turn', { sends: '', scroll: true });
        await waitFor(tab, "the page's puzzle", puzzleShown);
        await audit('"Your turn", at a desk\'s size');
        await me.press('finish', { sends: 'q\n', scroll: true });
        await compare(tab, me, clock, `a game in ${code}, ${scheme}`);
        await tab.resize(auditSizes.board.width, auditSizes.board.height);
        await me.press('again', { sends: '' });
        await me.settle();
        await me.press('board', { sends: '' });
        await me.settle();
        check(
          `the class view's control in ${code}`,
          await tab.evaluate(() => document.getElementById('board').textContent),
          say.board[1],
        );
        await audit('question 1, on a board');
      },
    };
  }
}
