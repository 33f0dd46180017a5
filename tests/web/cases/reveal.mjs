// SPDX-License-Identifier: MIT
// The reveal: the look back after an honest game and after one with a
// mistake, and the reveal kept still for a reader who asks for less
// motion.
import {
  clock,
  keys,
  check,
  text,
  visible,
  pileOf,
  player,
  compare,
  question,
  named,
  celebration,
  desk,
} from '../harness.mjs';

export const cases = {};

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
    const marks = `(() => [...document.querySelectorAll('#tables table')].map((t) => ({
    marked: [...t.querySelectorAll('mark')].map((m) => Number(m.textContent)),
    chosen: [...t.querySelectorAll('th')].findIndex((th) => th.classList.contains('chosen')) + 1 })))()`;
    const honest = await tab.evaluate(marks);
    check('the look back: three tables, the number marked and its pile answered', honest.length, 3);
    honest.forEach((t, k) =>
      check(`the look back at question ${k + 1}`, t, { marked: [secret], chosen: pressed[k] }),
    );
    await me.press('finish', { sends: 'q\n', scroll: true });
    await compare(tab, me, clock, 'an honest game');

    // Another game, in a later second, with the second answer wrong.
    await tab.evaluate(`setClockForTest(${clock + 3})`);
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
      /one answer must have named another pile/.test(await tab.evaluate(text('reveal-says'))),
      true,
    );
    check(
      'No leads to the look back',
      await tab.evaluate("!document.getElementById('lookback').hidden"),
      true,
    );
    check('the look back in view after No', await tab.evaluate(visible('lookback-title')), true);
    await tab.evaluate(
      `(() => { document.getElementById('mine-number').value = '${mine}'; return true; })()`,
    );
    await second.press('mine-number', { sends: '' });
    await tab.press([keys.enter]);
    await second.settle();
    const says =
      `So that is why: at the second question your number, ${mine}, was in pile ${answers[1].was}, ` +
      `but the answer was pile ${answers[1].given}.`;
    check(
      'the look back names the answer that was wrong',
      await tab.evaluate(text('mine-says')),
      says,
    );
    check(
      'the look back marks both numbers',
      (await tab.evaluate(marks)).map((t) => t.marked.sort((a, b) => a - b)),
      [0, 1, 2].map(() => [mine, wrong].sort((a, b) => a - b)),
    );
    // Tapping the number in a table says the same.
    await tab.evaluate(
      "(() => { document.getElementById('mine-says').textContent = ''; return true; })()",
    );
    const cell =
      await tab.evaluate(`(() => { const b = [...document.querySelectorAll('#tables button')]
    .find((b) => b.textContent === '${mine}'); b.id = 'my-cell'; return true; })()`);
    check('a table cell for the number', cell, true);
    await second.press('my-cell', { sends: '' });
    check('the look back after a tap on the number', await tab.evaluate(text('mine-says')), says);
    // The reply stands beside what was tapped, in view; each table is one
    // Tab stop, the cell tapped keeps the focus, and the arrow keys move
    // it inside its table.
    check(
      'the reply beside the table tapped, in view',
      (await tab.evaluate(`(() => {
    const reply = document.getElementById('mine-says');
    const beside = reply.closest('.lookback-table');
    return !!beside && beside.contains(document.activeElement); })()`)) &&
        (await tab.evaluate(visible('mine-says'))),
      true,
    );
    check(
      'the three tables side by side',
      await tab.evaluate(`new Set([...document
    .querySelectorAll('#tables table')].map((t) => Math.round(t.getBoundingClientRect().top))).size`),
      1,
    );
    check(
      'one Tab stop a table',
      await tab.evaluate(`[...document.querySelectorAll('#tables table')]
    .map((t) => [...t.querySelectorAll('button')].filter((b) => b.tabIndex >= 0).length)`),
      [1, 1, 1],
    );
    check(
      'the focus on the number tapped',
      await tab.evaluate('document.activeElement.textContent'),
      String(mine),
    );
    const below = await tab.evaluate(`(() => { const cell = document.activeElement.closest('td');
    const row = cell.parentElement.nextElementSibling || cell.parentElement;
    return row.cells[cell.cellIndex].textContent; })()`);
    await tab.press([keys.down]);
    check(
      'the arrow down moves the focus to the cell below',
      await tab.evaluate('document.activeElement.textContent'),
      below,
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
      await tab.evaluate("matchMedia('(prefers-reduced-motion: reduce)').matches"),
      true,
    );
    for (const answer of ['1', '2', '3']) await me.line(answer);
    await me.press('yes');
    check('a word of joy for Yes', /^Ta-da!/.test(await tab.evaluate(text('reveal-says'))), true);
    check('the number still', await tab.evaluate(celebration), { shapes: 1, animations: [] });
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game with less motion');
  },
};

// After Yes, a calm reveal: its word and the three ways on.  Then "How
// did I know?" explains this game from its own tables: step 1 marks the
// 9 numbers of the pile answered, step 2 the 3 of those in the next pile
// answered, step 3 the one, the number named.  Printed (where the engine
// prints, Chromium), it is one A4 page without controls; on a board, it
// shows one step at a time, with Next and Back.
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
      await tab.evaluate(`${JSON.stringify(shownIds)}
    .filter((id) => document.getElementById(id).offsetParent !== null)`),
      ['again', 'teach', 'finish'],
    );
    await me.press('teach', { sends: '' });
    check('the lesson in view', await tab.evaluate(visible('lesson-title')), true);
    const marked = `[1, 2, 3].map((k) => { const step = document.querySelector('[data-step="' + k + '"]');
    return { marked: [...step.querySelectorAll('mark')].map((m) => Number(m.textContent)),
             shaded: [...step.querySelectorAll('th')].findIndex((th) => th.classList.contains('chosen')) + 1,
             shown: step.offsetParent !== null }; })`;
    const steps = await tab.evaluate(marked);
    check(
      'the numbers marked at each step',
      steps.map((step) => step.marked.length),
      [9, 3, 1],
    );
    check(
      'the pile shaded at each step, the one answered',
      steps.map((step) => step.shaded),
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
      [true, true, true],
    );
    if (tab.printed) {
      const printed =
        await tab.printed(`({ controls: [...document.querySelectorAll('button, input, summary')]
      .filter((e) => e.offsetParent !== null).map((e) => e.id || e.textContent),
      steps: [...document.querySelectorAll('#steps .step')].filter((e) => e.offsetParent !== null).length,
      marks: document.querySelectorAll('#steps mark').length })`);
      check('the lesson printed on one A4 page', printed.pages, 1);
      check('the lesson printed: its steps and why, their marks, and no control', printed.value, {
        controls: [],
        steps: 4,
        marks: 13,
      });
    }
    // On a board: one step at a time, Next and Back between them.
    await me.press('board', { sends: '', scroll: true });
    await me.press('lesson-next', { sends: '', scroll: true });
    check(
      'on a board, the second step alone',
      (await tab.evaluate(marked)).map((step) => step.shown),
      [false, true, false],
    );
    await me.press('lesson-back', { sends: '' });
    check(
      'Back: the first step alone',
      (await tab.evaluate(marked)).map((step) => step.shown),
      [true, false, false],
    );
    await me.press('board', { sends: '', scroll: true });
    await me.press('finish', { sends: 'q\n', scroll: true });
    await compare(tab, me, clock, 'a game with its lesson');
  },
};
