// SPDX-License-Identifier: MIT
// The class view, for a board in front of a class.
import {
  clock,
  keys,
  check,
  waitFor,
  text,
  textStarts,
  visible,
  player,
  compare,
  question,
  named,
  laidOut,
  rowCount,
  puzzleShown,
  speakerOf,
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
    await tab.evaluate(rowCount, '#pile1, #pile2, #pile3'),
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

// Boards of every size: a 4K board, a 1080p one, a projector, two
// laptops, and 1080p zoomed to 200 %; the words as large as 3 % of the
// board's height allows, or 2 % of its width.  Each with full screen as
// the browser gives it (Firefox headless refuses it), and refused; with
// scroll bars beside the page where the engine has them (Firefox), as a
// board's computer may.
const boards = [
  ['4k', { width: 3840, height: 2160 }, 86, 60],
  ['hd', { width: 1920, height: 1080 }, 43, 30],
  ['projector', { width: 1024, height: 768 }, 36, 20],
  ['1280x800', { width: 1280, height: 800 }, 36, 22],
  ['1366x768', { width: 1366, height: 768 }, 36, 21],
  ['zoomed', { width: 960, height: 540, scale: 2 }, 43, 32],
];
for (const [name, window, least, words] of boards) {
  for (const refused of [false, true]) {
    cases[`board_${name}${refused ? '_refused' : ''}`] = {
      window,
      refuseFullScreen: refused,
      besideScrollBars: true,
      async play(tab, me) {
        await me.press('board', { sends: '' });
        await me.settle();
        const full = await tab.evaluate(() => !!document.fullscreenElement);
        console.log(`${name}: full screen ${full ? 'granted' : 'refused'}`);
        if (refused) check('full screen refused', full, false);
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
}

// The class view in Arabic, right to left: as large as in English, on
// a 1080p board.
cases.board_arabic = {
  window: { width: 1920, height: 1080 },
  languages: ['ar'],
  besideScrollBars: true,
  async play(tab, me) {
    const say = await speakerOf('ar');
    await me.press('board', { sends: '' });
    await me.settle();
    check('the class view in Arabic, right to left', await tab.evaluate(() => document.dir), 'rtl');
    for (const k of [1, 2, 3]) {
      await question(tab, k, say);
      await sized(tab, k, { least: 43, words: 30 });
      await me.press(`pile${k}`);
    }
    await named(tab);
    await me.line('q');
    await compare(tab, me, clock, 'a game in Arabic on a board');
  },
};

// A class at a board: "Show to the class" gives the large layout (and
// full screen where the browser allows): the table 43 px or more at
// 1920x1080, the question and the piles in view; Esc leaves it, and the
// same control too.
cases.board = {
  window: { width: 1920, height: 1080 },
  besideScrollBars: true,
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

// The control with the focus, by its id (or its tag), if it is one on
// view; 'body' where the focus is lost.
function focusOn() {
  const e = document.activeElement;
  const shown = e && e !== document.body && !e.closest('[hidden]') && e.getClientRects().length > 0;
  return shown ? e.id || e.tagName : 'body';
}

// By keys alone, in the class view: a whole game, Yes, the lesson to its
// end and back, and Play again; after every key the focus is on a
// control on view, never lost to the page's body.
cases.keys_on_board = {
  window: { width: 1920, height: 1080 },
  async play(tab, me) {
    const key = async (list, what) => {
      if (list[0] === keys.enter && tab.engine === 'firefox') {
        // (Firefox takes the keys WebDriver presses for no keyboard's, and
        // presses no button for them: the button with the focus is
        // pressed as Enter presses it, with a click no pointer made.)
        await tab.evaluate(() => document.activeElement.click());
      } else {
        await tab.press(list);
      }
      await me.settle();
      const at = await tab.evaluate(focusOn);
      check(`the focus after ${what}: on a control`, at !== 'body', true);
      return at;
    };
    // Tab (or Shift+Tab) until the control id has the focus.
    const tabTo = async (id, backwards = false) => {
      for (let n = 0; n < 20; n++) {
        const at = await key(backwards ? [keys.shift, keys.tab] : [keys.tab], `Tab towards ${id}`);
        if (at === id) return;
      }
      check(`Tab reaches ${id}`, await tab.evaluate(focusOn), id);
    };
    await tabTo('board');
    await key([keys.enter], 'Enter on "Show to the class"');
    check(
      'the class view on, by Enter',
      await tab.evaluate(() => document.documentElement.classList.contains('board')),
      true,
    );
    check('the focus on the game in the class view', await me.focused(), 'answer');
    for (const k of [1, 2, 3]) {
      await question(tab, k);
      await me.line(String(k));
    }
    await named(tab);
    await tabTo('yes');
    check('after Yes, the focus on Play again', await key([keys.enter], 'Yes'), 'again');
    await tabTo('teach');
    check(
      'after "How did I know?", the focus on the lesson',
      await key([keys.enter], 'teach'),
      'lesson',
    );
    check(
      'Tab from the lesson, to Next',
      await key([keys.tab], 'Tab in the lesson'),
      'lesson-next',
    );
    for (const step of [2, 3, 4]) await key([keys.enter], `Next, to step ${step}`);
    check("at the lesson's end, the focus on Back", await me.focused(), 'lesson-back');
    for (const step of [3, 2, 1]) await key([keys.enter], `Back, to step ${step}`);
    check("at the lesson's start, the focus on Next", await me.focused(), 'lesson-next');
    // Your turn, from the lesson, by keys: a cell of the first table is
    // the next Tab stop, and Enter there guesses its number.
    check('Tab from Next, to Your turn', await key([keys.tab], 'Tab after Next'), 'lesson-turn');
    check('Your turn takes the focus', await key([keys.enter], 'Your turn'), 'turn');
    await waitFor(tab, "the page's puzzle", puzzleShown);
    await key([keys.tab], 'Tab into the puzzle');
    const cell = await tab.evaluate(() => document.activeElement.textContent);
    await key([keys.enter], 'Enter on a cell of the puzzle');
    check(
      'the guess by keys, answered',
      /^(Yes! I thought of|Not )/.test(await tab.evaluate(text, 'turn-says')),
      true,
    );
    check(
      'the cell guessed keeps the focus',
      await tab.evaluate(() => document.activeElement.textContent),
      cell,
    );
    await tabTo('again', true);
    await tab.evaluate((seconds) => setClockForTest(seconds), clock + 11);
    await key([keys.enter], 'Play again');
    me.gave('q\n');
    await waitFor(tab, 'a fresh game', textStarts, ['help', 'Question 1 of 3']);
    check(
      'the class view kept for the next game',
      await tab.evaluate(() => document.documentElement.classList.contains('board')),
      true,
    );
    const next = player(tab);
    await next.settle();
    check('the focus on the game after Play again', await next.focused(), 'answer');
    for (const answer of ['3', '2', '1', 'q']) await next.line(answer);
    await compare(tab, next, clock + 11, 'a game by keys alone on the board');
  },
};
