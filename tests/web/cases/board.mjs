// SPDX-License-Identifier: MIT
// The class view, for a board in front of a class.
import {
  clock,
  keys,
  check,
  waitFor,
  visible,
  compare,
  question,
  named,
  laidOut,
} from '../harness.mjs';

export const cases = {};

// The text sizes of the help line and of each pile button.
function wordSizes() {
  return ['help', 'pile1', 'pile2', 'pile3'].map((id) =>
    parseFloat(getComputedStyle(document.getElementById(id)).fontSize),
  );
}

// The class view as large as the board allows: the table at least
// least large, the help and the buttons' words at least words, in the
// board's own pixels (a zoomed page's CSS pixel is scale of them); the
// page not scrolled, and with nothing to scroll; the pile buttons in one
// row; the program's own lines below the table no larger than its
// numbers.
async function sized(tab, k, { least, words, scale = 1 }) {
  const got = await laidOut(tab, `question ${k} on the board`);
  const size = got.size * scale;
  check(
    `question ${k} on the board: the table at ${size} px, ${least} or more`,
    size >= least,
    true,
  );
  const wordPx = (await tab.evaluate(wordSizes)).map((px) => Math.round(px * scale));
  check(
    `question ${k} on the board: the help and the buttons at ${wordPx} px, ${words} or more`,
    wordPx.every((px) => px >= words),
    true,
  );
  check(
    `question ${k} on the board: nothing to scroll`,
    !got.sideways &&
      (await tab.evaluate(
        () => scrollY === 0 && document.documentElement.scrollHeight <= innerHeight,
      )),
    true,
  );
  check(
    `question ${k} on the board: the pile buttons in one row`,
    await tab.evaluate(
      () =>
        new Set(
          ['pile1', 'pile2', 'pile3'].map((id) =>
            Math.round(document.getElementById(id).getBoundingClientRect().top),
          ),
        ).size,
    ),
    1,
  );
  check(
    `question ${k} on the board: the program's lines no larger than the numbers`,
    await tab.evaluate((size) => {
      const tail = document.querySelector('#screen .tail');
      return !tail || parseFloat(getComputedStyle(tail).fontSize) <= size;
    }, got.size),
    true,
  );
}

// Boards of every size: a 4K board, a projector, and 1080p zoomed to
// 200 %; the words as large as 3 % of the board's height allows, or 2 %
// of its width.
for (const [name, window, least, words] of [
  ['4k', { width: 3840, height: 2160 }, 86, 60],
  ['projector', { width: 1024, height: 768 }, 36, 20],
  ['zoomed', { width: 960, height: 540, scale: 2 }, 43, 32],
]) {
  cases[`board_${name}`] = {
    window,
    async play(tab, me) {
      await me.press('board', { sends: '' });
      await me.settle();
      for (const k of [1, 2, 3]) {
        await question(tab, k);
        await sized(tab, k, { least, words, scale: window.scale });
        await me.line(String(k));
      }
      await named(tab);
      await me.line('q');
      await compare(tab, me, clock, `a game on a board of ${name}`);
    },
  };
}

// A class at a board: "Show to the class" gives the large layout (and
// full screen where the browser allows): the table 43 px or more at
// 1920x1080, the question and the piles in view; Esc leaves it, and the
// same control too.
cases.board = {
  window: { width: 1920, height: 1080 },
  async play(tab, me) {
    const large = () => tab.evaluate(() => document.documentElement.classList.contains('board'));
    await me.press('board', { sends: '' });
    check('the class view on', await large(), true);
    // (Firefox headless refuses full screen: the large layout must not need it.)
    console.log(
      `full screen ${(await tab.evaluate(() => !!document.fullscreenElement)) ? 'granted' : 'refused'}`,
    );
    check('the focus on the game in the class view', await me.focused(), 'answer');
    await me.settle();
    for (const k of [1, 2, 3]) {
      await question(tab, k);
      await sized(tab, k, { least: 43, words: 30 });
      if (k === 1) {
        await tab.press([keys.escape]);
        // (Full screen is left in the browser's own time.)
        await waitFor(
          tab,
          'Esc to leave the class view',
          () => !document.documentElement.classList.contains('board'),
          [],
          3000,
        ).catch(() => {});
        check('Esc leaves the class view', await large(), false);
        await me.press('board', { sends: '' });
        check('the class view on again', await large(), true);
        await me.settle();
      }
      if (k === 2) {
        // Typed, as everywhere: a digit and Enter answer, and the view stays.
        check('the focus on the game in the class view, again', await me.focused(), 'answer');
        await me.line('2');
        check('the class view after Enter', await large(), true);
      } else {
        await me.press(`pile${k}`);
      }
    }
    check('the number named, on the board', await tab.evaluate(visible, 'reveal-number'), true);
    await me.press('board', { sends: '' });
    check('the same control leaves the class view', await large(), false);
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game on the board');
  },
};
