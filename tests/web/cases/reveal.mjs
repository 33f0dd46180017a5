// SPDX-License-Identifier: MIT
// The reveal: the look back after an honest game and after one with a
// mistake, the reveal kept still for a reader who asks for less motion,
// and "How did I know?".
import {
  clock,
  keys,
  check,
  waitFor,
  text,
  visible,
  player,
  compare,
  question,
  named,
  celebration,
  desk,
  rowCount,
  puzzleShown,
  turnTables,
} from '../harness.mjs';
import { inEveryAnswered, pileOf } from '../tables.mjs';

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
    check('the three tables side by side', await tab.evaluate(rowCount, '#tables table'), 1);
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
    // How did I know?, after No: the trick's number is not called the
    // player's, and the question that missed is named.
    await second.press('teach', { sends: '', scroll: true });
    const lesson = await tab.evaluate(lessonSteps);
    check(
      'the lesson after No: why the trick named another number',
      await tab.evaluate(() => document.querySelector('#steps .missed').textContent),
      `Your number was ${mine}: at the second question it was in pile ${answers[1].was}, but the ` +
        `answer was pile ${answers[1].given}. So the trick followed other numbers from there.`,
    );
    check(
      "the lesson after No never calls the trick's number the player's",
      lesson.slice(0, 3).map((step) => step.says.join(' ')),
      [
        `You answered pile ${answers[0].given}: the trick kept these 9.`,
        `Of those 9, the 3 in pile ${answers[1].given}, the pile you answered, are left.`,
        `Of those 3, the one in pile ${answers[2].given}, the pile you answered, is the number ` +
          `the trick named: ${wrong}.`,
      ],
    );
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
// shown, the numbers marked, and the smallest cell's text, in px.
function printedSheet() {
  return {
    controls: [...document.querySelectorAll('button, input, summary')]
      .filter((e) => e.offsetParent !== null)
      .map((e) => e.id || e.textContent),
    steps: [...document.querySelectorAll('#steps .step')].filter((e) => e.offsetParent !== null)
      .length,
    marks: document.querySelectorAll('#steps mark').length,
    cells: Math.min(
      ...[...document.querySelectorAll('#steps .step:not(:last-child) td')].map((td) =>
        parseFloat(getComputedStyle(td).fontSize),
      ),
    ),
  };
}

// What the page prints at any other moment: the controls shown, and
// whether the screen and how to play are there.
function printedGame() {
  const shown = (id) => document.getElementById(id).offsetParent !== null;
  return {
    controls: [...document.querySelectorAll('button, input, summary')]
      .filter((e) => e.offsetParent !== null)
      .map((e) => e.id || e.textContent),
    screen: shown('screen') && document.getElementById('screen').textContent.includes('P1'),
    how: shown('how'),
  };
}

// The worksheet as printed: its puzzles, each one's tables (as piles)
// and shaded piles, the controls shown, and the answers listed.
function printedWorksheet() {
  return {
    controls: [...document.querySelectorAll('button, input, summary')]
      .filter((e) => e.offsetParent !== null)
      .map((e) => e.id || e.textContent),
    puzzles: [...document.querySelectorAll('#sheet .puzzle')]
      .filter((e) => e.offsetParent !== null)
      .map((part) =>
        [...part.querySelectorAll('table')].map((t) => {
          const rows = [...t.tBodies[0].rows].map((r) =>
            [...r.cells].map((c) => Number(c.textContent)),
          );
          return {
            piles: [0, 1, 2].map((pile) => rows.map((cells) => cells[pile])),
            shaded:
              [...t.querySelectorAll('th')].findIndex((th) => th.classList.contains('chosen')) + 1,
          };
        }),
      ),
    answers: [...document.querySelectorAll('#sheet .answers li')].map((li) =>
      Number(li.textContent),
    ),
  };
}

// After Yes, a calm reveal: its word and the ways on.  Then "How
// did I know?" explains this game from its own tables: step 1 marks the
// 9 numbers of the pile answered, step 2 the 3 of those in the next pile
// answered, step 3 the one, the number named; then why it always works.
// Printed (where the engine prints, Chromium), it is one A4 page without
// controls, from the class view too; on a board, it shows one step at a
// time, with Next and Back, from its first step to why it works.
cases.lesson = {
  window: desk,
  async play(tab, me) {
    // Printed before the lesson: the game as it stands, and how to play.
    if (tab.printed) {
      const game = await tab.printed(printedGame);
      check('printed at a question: one page', game.pages, 1);
      if (game.value) {
        check('printed at a question: the screen and how to play, no control', game.value, {
          controls: [],
          screen: true,
          how: true,
        });
      }
    }
    const answered = [];
    for (const k of [1, 2, 3]) {
      await question(tab, k);
      answered.push((k % 3) + 1);
      await me.line(String(answered[k - 1]));
    }
    const number = await named(tab);
    await me.press('yes', { sends: '' });
    const shownIds = [
      'yes',
      'no',
      'help',
      'look',
      'answer',
      'again',
      'teach',
      'finish',
      'turn-start',
    ];
    check(
      'after Yes, the ways on and nothing else',
      await tab.evaluate(
        (ids) => ids.filter((id) => document.getElementById(id).offsetParent !== null),
        shownIds,
      ),
      ['again', 'teach', 'finish', 'turn-start'],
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
    check('the lesson: why it always works, its example, and for older pupils', steps[3].says, [
      'Each time you answer, the program picks up the pile you answered and deals it out ' +
        'first, so its 9 numbers go to the top three rows, 3 in each pile. Then, before it ' +
        'shows the next table, it shuffles the numbers inside each pile, so they seem to stand ' +
        'anywhere, but no number ever leaves its pile. (It may also swap whole piles: the 9 are ' +
        'still 3 in each pile.) So each answer keeps a third of the numbers still possible: ' +
        '27 → 9 → 3 → 1.',
      'You answer pile 2. The program deals pile 2 out first: 10, 11 and 12 go to row 1, 13, ' +
        '14 and 15 to row 2, 16, 17 and 18 to row 3. So 14 goes to row 2 of pile 2, and the ' +
        'shuffle moves it up or down pile 2, never out of it.',
      'For older pupils: where a number stands in the pile picked up (row 1 to 9) decides its ' +
        'row after the deal: rows 1 to 3 go to row 1, rows 4 to 6 to row 2, rows 7 to 9 to row ' +
        '3. The row is divided by 3, rounding up, so two deals take any row to row 1. Write the ' +
        'rows in base 3 with two digits, 00 to 22: each deal drops a digit.',
    ]);
    check(
      'the numbers marked at each step',
      steps.map((step) => step.marked.length),
      [9, 3, 1, 1],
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
    const sheet = { controls: [], steps: 4, marks: 14 };
    if (tab.printed) {
      for (const paper of ['a4', 'letter']) {
        const printed = await tab.printed(printedSheet, paper);
        check(`the lesson printed on one ${paper} page`, printed.pages, 1);
        // (Where the engine can show the page as printed, to read it.)
        if (printed.value) {
          const { cells, ...rest } = printed.value;
          check('the lesson printed: its steps and why, their marks, and no control', rest, sheet);
          check(`the lesson's cells printed at ${cells} px, 18 or more`, cells >= 18, true);
        }
      }
    }
    // On a board: one step at a time, Next and Back between them, from the
    // step on view when the class view began.
    const onView = async () => (await tab.evaluate(lessonSteps)).map((step) => step.shown);
    await me.press('board', { sends: '', scroll: true });
    check('on a board, the first step alone', await onView(), [true, false, false, false]);
    if (tab.printed) {
      const { pages, value } = await tab.printed(printedSheet);
      check('the lesson printed from the class view on one page', pages, 1);
      if (value) {
        const { cells, ...rest } = value;
        check('the lesson printed from the class view: the whole sheet', rest, sheet);
      }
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

// "Your turn", at the reveal: the page thinks of a number and answers
// three times; the pupil finds the one number in all three piles the
// page answered, and taps it; a number typed that misses is told so,
// with the steps that find it.
cases.your_turn = {
  window: { width: 1280, height: 800 },
  async play(tab, me) {
    for (const answer of ['1', '1', '1']) await me.line(answer);
    await named(tab);
    await me.press('yes', { sends: '' });
    await me.press('turn-start', { sends: '' });
    await waitFor(tab, "the page's puzzle", puzzleShown);
    await me.settle();
    check('the puzzle in view', await tab.evaluate(visible, 'turn-title'), true);
    check('the focus on the puzzle', await me.focused(), 'turn');
    const tables = await tab.evaluate(turnTables);
    // As a pupil finds it: the number in every pile the page answered.
    const found = inEveryAnswered(tables);
    check('one number in all three piles the page answered', found.length, 1);
    const [thought] = found;
    tables.forEach((t, k) => {
      check(
        `the page's answer at question ${k + 1}, the true pile of its number`,
        t.shaded,
        pileOf(t.piles, thought),
      );
      check(
        `the caption of table ${k + 1}`,
        t.caption,
        `The ${['first', 'second', 'third'][k]} question: I answered pile ${t.shaded}`,
      );
    });
    // A wrong number typed: told so, with the steps.
    const wrong = thought === 27 ? 26 : thought + 1;
    await tab.evaluate((n) => {
      document.getElementById('turn-number').value = String(n);
    }, wrong);
    await me.press('turn-number', { sends: '', scroll: true });
    await tab.press([keys.enter]);
    await me.settle();
    check(
      'a wrong number, told so',
      await tab.evaluate(text, 'turn-says'),
      `Not ${wrong}: I thought of ${thought}. Here is how to find it.`,
    );
    check(
      'the steps for a wrong number',
      await tab.evaluate(() =>
        [...document.querySelectorAll('#turn-steps .step')].map(
          (s) => [...s.querySelectorAll('mark')].map((m) => Number(m.textContent)).length,
        ),
      ),
      [9, 3, 1],
    );
    // The number itself, tapped in the first table: found.
    await tab.evaluate((n) => {
      const cell = [...document.querySelectorAll('#turn-tables table')][0];
      const button = [...cell.querySelectorAll('button')].find((b) => b.textContent === String(n));
      button.id = 'turn-cell';
    }, thought);
    await me.press('turn-cell', { sends: '', scroll: true });
    check(
      'the number tapped, found',
      await tab.evaluate(text, 'turn-says'),
      `Yes! I thought of ${thought}. You found it, like a real magician.`,
    );
    check(
      'no steps once found',
      await tab.evaluate(() => document.querySelectorAll('#turn-steps .step').length),
      0,
    );
    await me.press('finish', { sends: 'q\n', scroll: true });
    await compare(tab, me, clock, 'a game, then a turn at being the magician');
  },
};

// "Print a worksheet", from the lesson: three puzzles of the page's own,
// no two alike, each with the pile it answered true to its number, on one
// page, and their answers on a second; no control on paper.  Once the
// print is done, a print gives the lesson again.
cases.worksheet = {
  window: desk,
  async play(tab, me) {
    for (const answer of ['2', '2', '2']) await me.line(answer);
    await named(tab);
    await me.press('yes', { sends: '' });
    await me.press('teach', { sends: '' });
    // (Once on each paper: the browser's print ends with the print.)
    for (const [k, paper] of [
      [1, 'a4'],
      [2, 'letter'],
    ]) {
      await me.press('lesson-sheet', { sends: '', scroll: true });
      await waitFor(tab, 'the worksheet to print', (n) => window.printsForTest === n, [k]);
      check(
        'the worksheet what a print gives now',
        await tab.evaluate(() => document.documentElement.dataset.print),
        'sheet',
      );
      if (tab.printed) {
        const { pages, value } = await tab.printed(printedWorksheet, paper);
        check(`the worksheet on ${paper}: one page of puzzles, one of answers`, pages, 2);
        // (Where the engine can show the page as printed, to read it.)
        if (value) {
          check('no control on the worksheet', value.controls, []);
          check(
            'three puzzles of three tables',
            value.puzzles.map((p) => p.length),
            [3, 3, 3],
          );
          const firsts = new Set(value.puzzles.map((p) => JSON.stringify(p[0].piles)));
          check('no two puzzles alike', firsts.size, 3);
          value.puzzles.forEach((tables, k) => {
            const found = inEveryAnswered(tables);
            check(`puzzle ${k + 1}: one number in every pile answered, the answer given`, found, [
              value.answers[k],
            ]);
            tables.forEach((t, q) =>
              check(
                `puzzle ${k + 1}, question ${q + 1}: the true pile`,
                t.shaded,
                pileOf(t.piles, value.answers[k]),
              ),
            );
          });
        }
      }
      await tab.evaluate(() => {
        dispatchEvent(new Event('afterprint'));
      });
    }
    await me.settle();
    check(
      'after the print, the lesson what a print gives',
      await tab.evaluate(() => document.documentElement.dataset.print),
      'lesson',
    );
    await me.press('finish', { sends: 'q\n', scroll: true });
    await compare(tab, me, clock, 'a game, then a worksheet');
  },
};
