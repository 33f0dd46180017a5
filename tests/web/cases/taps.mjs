// SPDX-License-Identifier: MIT
// Taps at a person's pace: the numbers themselves tapped at a phone's
// size, and the rest after each new table that a tap left over from the
// last one meets.
import {
  clock,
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
  places,
  celebration,
  desk,
  windows,
} from '../harness.mjs';
import { pileOf } from '../tables.mjs';

export const cases = {};

// Taps too soon after a new table are left over from the last answer:
// a second tap 0.7 s after the first answers nothing, and the table
// says so; a tap once the table has been on view a second counts.
cases.slow_double_tap = {
  window: desk,
  async play(tab, me) {
    const tooSoon = 'Not yet: look for your number in the new table, then tap its pile.';
    await me.press('pile2', { settle: false });
    check(
      'nothing dims while the piles rest',
      await tab.evaluate(() => {
        const pile = document.getElementById('pile1');
        return [pile.getAttribute('aria-disabled'), getComputedStyle(pile).opacity];
      }),
      ['true', '1'],
    );
    await new Promise((resolve) => setTimeout(resolve, 700));
    await me.tapTooSoon('pile3');
    check('the word for a tap too soon', await tab.evaluate(text, 'note'), tooSoon);
    check('the word in view', await tab.evaluate(visible, 'note'), true);
    await me.settle();
    await me.looked();
    check('the word gone once taps count again', await tab.evaluate(text, 'note'), '');
    await question(tab, 2);
    check(
      'the word gone once a tap counts',
      (await me.press('pile1'), await tab.evaluate(text, 'note')),
      '',
    );
    await question(tab, 3);
    // Typed answers are never held back, and a new table rests the piles
    // afresh, however it came.
    await me.sendAtOnce('1');
    await waitFor(tab, 'the closing screen', textStarts, ['help', 'To finish']);
    await me.line('q');
    await compare(tab, me, clock, 'a game with a slow double tap');
  },
};

// The rest starts afresh with each new table, also one an answer typed
// brought: a tap at once after it does not count.
cases.rest_afresh = {
  window: desk,
  async play(tab, me) {
    await me.sendAtOnce('2');
    await waitFor(tab, 'question 2', textStarts, ['help', 'Question 2 of 3']);
    await me.tapTooSoon('pile1');
    check(
      "a tap at once after a typed answer's new table",
      (await tab.evaluate(text, 'note')) !== '',
      true,
    );
    await me.settle();
    await question(tab, 2);
    await me.press('pile3');
    await question(tab, 3);
    await me.press('pile1');
    await me.line('q');
    await compare(tab, me, clock, 'a tap too soon after a typed answer');
  },
};

// A child at a phone taps the number itself, three times: the pile of
// the column tapped answers, nothing marks the number, and the number
// named is the one thought of.
for (const name of ['360x640', '390x664']) {
  cases[`tap_numbers_${name}`] = {
    window: windows[name],
    async play(tab, me) {
      const kind = tab.taps ? 'touch' : 'mouse';
      let table = await question(tab, 1);
      const secret = table[2][3];
      const least = windows[name].least;
      for (const k of [1, 2, 3]) {
        if (k > 1) table = await question(tab, k);
        // The table as large as its own lines allow, whole, and the piles'
        // answers in view.
        const got = await laidOut(tab, `question ${k}`, ['screen', 'pile1', 'pile2', 'pile3']);
        check(
          `question ${k}: the table at ${got.size} px, ${least} or more`,
          got.size >= least,
          true,
        );
        const pile = await me.tapNumber(secret, { kind, settle: k > 1 });
        check(`tap ${k}: the pile of the number tapped`, pile, pileOf(table, secret));
        if (k === 1) {
          // A second tap too soon: a word under the table, and nothing
          // moves for it.
          await waitFor(tab, 'question 2', textStarts, ['help', 'Question 2 of 3']);
          const before = await tab.evaluate(places);
          await me.tapNumber(secret, { kind, settle: false, counts: false });
          check('the word for a tap too soon', (await tab.evaluate(text, 'note')) !== '', true);
          check('the word in view', await tab.evaluate(visible, 'note'), true);
          check('nothing moved for the word', await tab.evaluate(places), before);
          await me.settle();
        }
      }
      check('the number named, for a child who tapped it', await named(tab), secret);
      check(
        'nothing marks a number on the screen',
        await tab.evaluate(() =>
          [...document.querySelectorAll('#screen [data-pile]')].every(
            (c) => !c.className && !c.getAttribute('style'),
          ),
        ),
        true,
      );
      // The reveal: the program's number, large, and the question, its
      // answers and Play again, all in view.
      check('the number named large', await tab.evaluate(text, 'reveal-number'), String(secret));
      const size = await tab.evaluate(() =>
        parseFloat(getComputedStyle(document.getElementById('reveal-number')).fontSize),
      );
      check(`the number named at ${size} px, 56 or more`, size >= 56, true);
      check(
        'the question asked',
        await tab.evaluate(text, 'reveal-question'),
        'Is this your number?',
      );
      for (const id of ['screen', 'reveal-number', 'reveal-question', 'yes', 'no', 'again']) {
        check(`the reveal: ${id} in view`, await tab.evaluate(visible, id), true);
      }
      await me.press('yes', { kind, sends: '' });
      check('a word of joy for Yes', /^Ta-da!/.test(await tab.evaluate(text, 'reveal-says')), true);
      // One short jump of the number: nothing that repeats, let alone
      // flashes three times a second.
      const jump = await tab.evaluate(celebration);
      check('the number jumps for Yes', jump.shapes > 1, true);
      check('once, in under a second', jump.animations, [[900, 1]]);
      // Play again, there and then: a fresh game, in the same page.
      await tab.evaluate((seconds) => {
        window.samePageForTest = true;
        setClockForTest(seconds);
      }, clock + 5);
      await me.press('again', { kind, sends: 'q\n' });
      await waitFor(tab, 'a fresh game', textStarts, ['help', 'Question 1 of 3']);
      check(
        'Play again starts a fresh game without reloading',
        await tab.evaluate(() => window.samePageForTest),
        true,
      );
      check(
        'the reveal gone in the fresh game',
        await tab.evaluate(() => document.getElementById('reveal').hidden),
        true,
      );
      const next = player(tab);
      await next.settle();
      table = await question(tab, 1);
      const another = table[0][0];
      for (const k of [1, 2, 3]) {
        if (k > 1) table = await question(tab, k);
        await next.tapNumber(another, { kind });
      }
      check('the number named in the fresh game', await named(tab), another);
      check('no jump in the fresh game before its Yes', await tab.evaluate(celebration), {
        shapes: 1,
        animations: [],
      });
      await next.press('finish', { kind, sends: 'q\n' });
      await compare(tab, next, clock + 5, `a fresh game of taps at ${name}`);
    },
  };
}

// Points under the table on view, in the first pile's column: on each
// of the program's lines below it, the blank ones too.
function underTheTable() {
  const cell = document.querySelector('#screen [data-pile="1"]');
  const x = cell.getBoundingClientRect().left + 4;
  const tail = document.querySelector('#screen .tail').getBoundingClientRect();
  const bottom = Math.min(
    tail.bottom,
    document.getElementById('screen').getBoundingClientRect().bottom,
  );
  const line = parseFloat(getComputedStyle(document.querySelector('#screen .tail')).lineHeight);
  const points = [];
  for (let y = tail.top + line / 2; y < bottom; y += line) points.push([x, y]);
  return points;
}

// A child's finger misses: taps 24 px to the left or the right of the
// number's middle, at every question, still answer its pile, and the
// number named is the one thought of, in a pile at the table's edge as
// in the middle one.
cases.near_miss = {
  window: windows['390x664'],
  async play(tab, me) {
    const kind = tab.taps ? 'touch' : 'mouse';
    let person = me;
    for (const [game, by, pile] of [
      [0, -24, 0],
      [1, 24, 2],
      [2, -24, 1],
      [3, 24, 1],
    ]) {
      if (game > 0) {
        await tab.evaluate((seconds) => setClockForTest(seconds), clock + game);
        await person.press('again', { kind, sends: 'q\n' });
        await waitFor(tab, 'a fresh game', textStarts, ['help', 'Question 1 of 3']);
        person = player(tab);
        await person.settle();
      }
      let table = await question(tab, 1);
      const secret = table[pile][4];
      if (game === 0) {
        // Under the table, on the program's lines and the blank one below
        // them, in the first pile's column: no pile answers.
        await person.looked();
        for (const [x, y] of await tab.evaluate(underTheTable)) {
          await person.tapAt(x, y, { kind });
          check(
            `a tap under the table at ${Math.round(y)} px`,
            await tab.evaluate(text, 'help'),
            'Question 1 of 3: which pile holds your number? Tap it, or type 1, 2 or 3 and press Enter.',
          );
          check(
            `no word for a tap under the table at ${Math.round(y)} px`,
            await tab.evaluate(text, 'note'),
            '',
          );
        }
      }
      for (const k of [1, 2, 3]) {
        if (k > 1) table = await question(tab, k);
        const tapped = await person.tapNumber(secret, { kind, by });
        check(
          `game ${game + 1}, tap ${k}, ${by} px beside ${secret}: its pile`,
          tapped,
          pileOf(table, secret),
        );
      }
      check(
        `game ${game + 1}: the number named, for taps ${by} px beside it`,
        await named(tab),
        secret,
      );
    }
    await person.press('finish', { kind, sends: 'q\n' });
    await compare(tab, person, clock + 3, 'the last game of near misses');
  },
};
