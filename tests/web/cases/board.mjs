// SPDX-License-Identifier: MIT
// The class view, for a board in front of a class.
import {
  clock, keys, check, waitFor, visible, compare, question, named, layout,
} from '../harness.mjs';

export const cases = {};

// A class at a board: "Show to the class" gives the large layout (and
// full screen where the browser allows): the table 43 px or more at
// 1920x1080, the question and the piles in view; Esc leaves it, and the
// same control too.
cases.board = { window: { width: 1920, height: 1080 }, async play(tab, me) {
  const large = () => tab.evaluate("document.documentElement.classList.contains('board')");
  await me.press('board', { sends: '' });
  check('the class view on', await large(), true);
  check('the focus on the game in the class view', await me.focused(), 'answer');
  await me.settle();
  for (const k of [1, 2, 3]) {
    await question(tab, k);
    const got = await tab.evaluate(layout);
    check(`question ${k} on the board: the table at ${got.size} px, 43 or more`, got.size >= 43, true);
    check(`question ${k} on the board: its lines on one line`, got.counts, Array(11).fill(1));
    check(`question ${k} on the board: the piles a tab apart`, got.columns, [8, 16]);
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
    if (k === 2) {
      // Typed, as everywhere: a digit and Enter answer, and the view stays.
      check('the focus on the game in the class view, again', await me.focused(), 'answer');
      await me.line('2');
      check('the class view after Enter', await large(), true);
    } else {
      await me.press(`pile${k}`);
    }
  }
  check('the number named, on the board', await tab.evaluate(visible('reveal-number')), true);
  await me.press('board', { sends: '' });
  check('the same control leaves the class view', await large(), false);
  await me.press('finish', { sends: 'q\n' });
  await compare(tab, me, clock, 'a game on the board');
} };
