// SPDX-License-Identifier: MIT
// The reveal: the look back after an honest game and after one with a
// mistake, the reveal kept still for a reader who asks for less motion,
// and "How did I know?".
import {
  clock,
  keys,
  check,
  text,
  visible,
  player,
  compare,
  question,
  named,
  celebration,
  desk,
} from '../harness.mjs';
import { pileOf } from '../tables.mjs';

export const cases = {};

// The look back's three tables as drawn: in each, the numbers marked
// (the player's outlined), the column headers, and the columns whose
// cells are shaded, with how many cells.
function lookBackTables() {
  return [...document.querySelectorAll('#tables table')].map((t) => {
    const cells = [...t.querySelectorAll('td')];
    const plain = getComputedStyle(t).backgroundColor;
    const shaded = cells.filter((td) => getComputedStyle(td).backgroundColor !== plain);
    return {
      marked: [...t.querySelectorAll('mark')].map((m) => Number(m.textContent)),
      outlined: [...t.querySelectorAll('mark')]
        .filter((m) => getComputedStyle(m).outlineStyle !== 'none')
        .map((m) => Number(m.textContent)),
      heads: [...t.querySelectorAll('th')].map((th) => th.textContent),
      shaded: [...new Set(shaded.map((td) => td.cellIndex + 1))],
      shadedCells: shaded.length,
    };
  });
}

// How many cells of each look back table are a Tab stop.
function tabStops() {
  return [...document.querySelectorAll('#tables table')].map(
    (t) => [...t.querySelectorAll('button')].filter((b) => b.tabIndex >= 0).length,
  );
}

// The headers a table has, with the pile answered said.
const heads = (answered) =>
  [1, 2, 3].map((pile) => (pile === answered ? `Pile ${pile}, answered` : `Pile ${pile}`));

// The look back, after an honest game and after one with a mistake,
// at a laptop's size: the three tables side by side.
cases.look_back = {
  window: { width: 1280, height: 800 },
  async play(tab, me) {
    let table = await question(tab, 1);
    const secret = table[1][4];
    const pressed = [];
    for (const k of [1, 2, 3]) {
      if (k > 1) table = await question(tab, k);
      pressed.push(pileOf(table, secret));
      await me.press(`pile${pressed[k - 1]}`);
    }
    check('the number named, for an honest player', await named(tab), secret);
    await me.press('look', { sends: '' });
    const honest = await tab.evaluate(lookBackTables);
    check('the look back: three tables, the number marked and its pile answered', honest.length, 3);
    honest.forEach((t, k) =>
      check(`the look back at question ${k + 1}`, t, {
        marked: [secret],
        outlined: [],
        heads: heads(pressed[k]),
        shaded: [pressed[k]],
        shadedCells: 9,
      }),
    );
    await me.press('finish', { sends: 'q\n', scroll: true });
    await compare(tab, me, clock, 'an honest game');

    // Another game, in a later second, with the second answer wrong.
    await tab.evaluate((seconds) => setClockForTest(seconds), clock + 3);
    await me.press('again', { sends: '' });
    const second = player(tab);
    table = await question(tab, 1);
    const mine = table[0][0];
    const answers = [];
    for (const k of [1, 2, 3]) {
      if (k > 1) table = await question(tab, k);
      const was = pileOf(table, mine);
      answers.push({ was, given: k === 2 ? (was % 3) + 1 : was });
      await second.press(`pile${answers[k - 1].given}`);
    }
    const wrong = await named(tab);
    check('the number named after a mistake is another', wrong !== mine, true);
    // No: a kind word, and the look back, to find which answer missed.
    await second.press('no', { sends: '' });
    check(
      'a kind word for No',
      /one answer must have named another pile/.test(await tab.evaluate(text, 'reveal-says')),
      true,
    );
    check(
      'No leads to the look back',
      await tab.evaluate(() => !document.getElementById('lookback').hidden),
      true,
    );
    check('the look back in view after No', await tab.evaluate(visible, 'lookback-title'), true);
    const typeMine = (number) => {
      document.getElementById('mine-number').value = String(number);
    };
    await tab.evaluate(typeMine, mine);
    await second.press('mine-number', { sends: '' });
    await tab.press([keys.enter]);
    await second.settle();
    const says =
      `So that is why: at the second question your number, ${mine}, was in pile ${answers[1].was}, ` +
      `but the answer was pile ${answers[1].given}.`;
    check(
      'the look back names the answer that was wrong',
      await tab.evaluate(text, 'mine-says'),
      says,
    );
    const both = await tab.evaluate(lookBackTables);
    check(
      'the look back marks both numbers',
      both.map((t) => t.marked.sort((a, b) => a - b)),
      [0, 1, 2].map(() => [mine, wrong].sort((a, b) => a - b)),
    );
    check(
      "the look back outlines the player's number, not the trick's",
      both.map((t) => t.outlined),
      [[mine], [mine], [mine]],
    );
    // Tapping the number in a table says the same.
    await tab.evaluate(() => {
      document.getElementById('mine-says').textContent = '';
    });
    const cell = await tab.evaluate((number) => {
      const b = [...document.querySelectorAll('#tables button')].find(
        (button) => button.textContent === String(number),
      );
      b.id = 'my-cell';
      return true;
    }, mine);
    check('a table cell for the number', cell, true);
    await second.press('my-cell', { sends: '' });
    check('the look back after a tap on the number', await tab.evaluate(text, 'mine-says'), says);
    // The reply stands beside what was tapped, in view; each table is one
    // Tab stop, the cell tapped keeps the focus, and the arrow keys move
    // it inside its table, and nothing else.
    check(
      'the reply beside the table tapped, in view',
      (await tab.evaluate(() => {
        const beside = document.getElementById('mine-says').closest('.lookback-table');
        return !!beside && beside.contains(document.activeElement);
      })) && (await tab.evaluate(visible, 'mine-says')),
      true,
    );
    check(
      'the three tables side by side',
      await tab.evaluate(
        () =>
          new Set(
            [...document.querySelectorAll('#tables table')].map((t) =>
              Math.round(t.getBoundingClientRect().top),
            ),
          ).size,
      ),
      1,
    );
    check('one Tab stop a table', await tab.evaluate(tabStops), [1, 1, 1]);
    const focusedText = () => document.activeElement.textContent;
    check('the focus on the number tapped', await tab.evaluate(focusedText), String(mine));
    const below = await tab.evaluate(() => {
      const td = document.activeElement.closest('td');
      const row = td.parentElement.nextElementSibling || td.parentElement;
      return row.cells[td.cellIndex].textContent;
    });
    const scrolled = await tab.evaluate(() => [
      scrollY,
      scrollY < document.documentElement.scrollHeight - innerHeight,
    ]);
    check('the page could scroll further (so that a scroll would show)', scrolled[1], true);
    await tab.press([keys.down]);
    check(
      'the arrow down moves the focus to the cell below',
      await tab.evaluate(focusedText),
      below,
    );
    // (A page scrolled by a key glides there, in its own time.)
    await new Promise((resolve) => setTimeout(resolve, 500));
    check('the arrow down scrolls nothing', await tab.evaluate(() => scrollY), scrolled[0]);
    check('one Tab stop a table after the arrow', await tab.evaluate(tabStops), [1, 1, 1]);
    // Tab goes on to the next table, at the number the trick named there.
    for (const k of [2, 3]) {
      await tab.press([keys.tab]);
      check(
        `Tab into table ${k}: its number named`,
        await tab.evaluate(() => [
          [...document.querySelectorAll('#tables table')].findIndex((t) =>
            t.contains(document.activeElement),
          ) + 1,
          document.activeElement.textContent,
        ]),
        [k, String(wrong)],
      );
    }
    // The number typed again, after the tap: the reply stays on the page.
    await tab.evaluate(typeMine, mine);
    await second.press('mine-number', { sends: '' });
    await tab.press([keys.enter]);
    await second.settle();
    check(
      'the reply to a number typed after a tap, on the page',
      await tab.evaluate(() => {
        const reply = document.getElementById('mine-says');
        return [document.body.contains(reply), reply.textContent];
      }),
      [true, says],
    );
    check('the reply in view', await tab.evaluate(visible, 'mine-says'), true);
    await second.press('finish', { sends: 'q\n', scroll: true });
    await compare(tab, second, clock + 3, 'a game with a mistake');
  },
};

// A reader who asks for less motion gets the reveal still: Yes says its
// word, and nothing moves.
cases.still = {
  window: desk,
  still: true,
  async play(tab, me) {
    check(
      'less motion asked',
      await tab.evaluate(() => matchMedia('(prefers-reduced-motion: reduce)').matches),
      true,
    );
    for (const answer of ['1', '2', '3']) await me.line(answer);
    await me.press('yes');
    check('a word of joy for Yes', /^Ta-da!/.test(await tab.evaluate(text, 'reveal-says')), true);
    check('the number still', await tab.evaluate(celebration), { shapes: 1, animations: [] });
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game with less motion');
  },
};

// The lesson's steps as drawn: for each (the three steps, then why it
// always works), its heading, its words, the numbers marked, the pile
// shaded, and whether it is on view.
function lessonSteps() {
  return [...document.querySelectorAll('#steps .step')].map((step) => ({
    title: step.querySelector('h3').textContent,
    says: [...step.querySelectorAll('p')].map((p) => p.textContent),
    marked: [...step.querySelectorAll('mark')].map((m) => Number(m.textContent)),
    shaded: [...step.querySelectorAll('th')].findIndex((th) => th.classList.contains('chosen')) + 1,
    shown: step.offsetParent !== null,
  }));
}

// What the lesson looks like printed: the controls shown, the steps
// shown, and the numbers marked.
function printedSheet() {
  return {
    controls: [...document.querySelectorAll('button, input, summary')]
      .filter((e) => e.offsetParent !== null)
      .map((e) => e.id || e.textContent),
    steps: [...document.querySelectorAll('#steps .step')].filter((e) => e.offsetParent !== null)
      .length,
    marks: document.querySelectorAll('#steps mark').length,
  };
}

// After Yes, a calm reveal: its word and the three ways on.  Then "How
// did I know?" explains this game from its own tables: step 1 marks the
// 9 numbers of the pile answered, step 2 the 3 of those in the next pile
// answered, step 3 the one, the number named; then why it always works.
// Printed (where the engine prints, Chromium), it is one A4 page without
// controls, from the class view too; on a board, it shows one step at a
// time, with Next and Back, from its first step to why it works.
cases.lesson = {
  window: desk,
  async play(tab, me) {
    const answered = [];
    for (const k of [1, 2, 3]) {
      await question(tab, k);
      answered.push((k % 3) + 1);
      await me.line(String(answered[k - 1]));
    }
    const number = await named(tab);
    await me.press('yes', { sends: '' });
    const shownIds = ['yes', 'no', 'help', 'look', 'answer', 'again', 'teach', 'finish'];
    check(
      'after Yes, the ways on and nothing else',
      await tab.evaluate(
        (ids) => ids.filter((id) => document.getElementById(id).offsetParent !== null),
        shownIds,
      ),
      ['again', 'teach', 'finish'],
    );
    await me.press('teach', { sends: '' });
    check('the lesson in view', await tab.evaluate(visible, 'lesson-title'), true);
    const steps = await tab.evaluate(lessonSteps);
    check(
      'the lesson: its headings',
      steps.map((step) => step.title),
      [
        'Step 1: the first table',
        'Step 2: the second table',
        'Step 3: the third table',
        'Why it always works',
      ],
    );
    check(
      'the lesson: what each step says',
      steps.slice(0, 3).map((step) => step.says),
      [
        [`You answered pile ${answered[0]}: your number is one of these 9.`],
        [`Of those 9, the 3 in pile ${answered[1]}, the pile you answered, are left.`],
        [
          `Of those 3, the one in pile ${answered[2]}, the pile you answered, is your number: ${number}.`,
        ],
      ],
    );
    check('the lesson: why it always works, and for older pupils', steps[3].says, [
      'Each time, the program picks up the pile you answered and deals it out first, so its 9 ' +
        'numbers fill the top three rows, 3 in every pile. Your next answer keeps a third of ' +
        'them: 27 → 9 → 3 → 1.',
      'For older pupils: each answer names one of 3 piles, so three answers can be given in ' +
        '3 × 3 × 3 = 27 ways, as three digits in base 3, from 000 to 222, write 27 numbers: ' +
        'one way for each number.',
    ]);
    check(
      'the numbers marked at each step',
      steps.map((step) => step.marked.length),
      [9, 3, 1, 0],
    );
    check(
      'the pile shaded at each step, the one answered',
      steps.slice(0, 3).map((step) => step.shaded),
      answered,
    );
    check('the one number left, the one named', steps[2].marked, [number]);
    check(
      'each step keeps only numbers of the step before',
      steps[1].marked.every((n) => steps[0].marked.includes(n)) &&
        steps[2].marked.every((n) => steps[1].marked.includes(n)),
      true,
    );
    check(
      'every step on view at once, off the board',
      steps.map((step) => step.shown),
      [true, true, true, true],
    );
    const sheet = { controls: [], steps: 4, marks: 13 };
    if (tab.printed) {
      const printed = await tab.printed(printedSheet);
      check('the lesson printed on one A4 page', printed.pages, 1);
      check(
        'the lesson printed: its steps and why, their marks, and no control',
        printed.value,
        sheet,
      );
    }
    // On a board: one step at a time, Next and Back between them, from the
    // step on view when the class view began.
    const onView = async () => (await tab.evaluate(lessonSteps)).map((step) => step.shown);
    await me.press('board', { sends: '', scroll: true });
    check('on a board, the first step alone', await onView(), [true, false, false, false]);
    if (tab.printed) {
      check(
        'the lesson printed from the class view: the whole sheet',
        (await tab.printed(printedSheet)).value,
        sheet,
      );
    }
    await me.press('lesson-next', { sends: '', scroll: true });
    check('on a board, the second step alone', await onView(), [false, true, false, false]);
    await me.press('lesson-back', { sends: '' });
    check('Back: the first step alone', await onView(), [true, false, false, false]);
    for (let n = 0; n < 3; n++) await me.press('lesson-next', { sends: '', scroll: true });
    check('Next, to why it always works', await onView(), [false, false, false, true]);
    await me.press('board', { sends: '', scroll: true });
    await me.press('finish', { sends: 'q\n', scroll: true });
    await compare(tab, me, clock, 'a game with its lesson');
  },
};
