// SPDX-License-Identifier: MIT
// Every way of giving the program its answers: typed in the field, the pile
// buttons by pointer, by key and by a screen reader, answers that do not
// count, answers typed ahead, the end of input, a long line and a paste.
import {
  clock,
  deadlineMs,
  keys,
  check,
  waitFor,
  shownOutput,
  onView,
  text,
  textStarts,
  visible,
  player,
  compare,
  question,
  named,
  places,
  desk,
  windows,
} from '../harness.mjs';

export const cases = {};

// Whether the element with the focus shows it as focus by the keyboard
// (:focus-visible), and the outline around it: its style and width.
function focusRing() {
  const style = getComputedStyle(document.activeElement);
  return [
    document.activeElement.matches(':focus-visible'),
    style.outlineStyle,
    parseFloat(style.outlineWidth),
  ];
}

cases.typed = {
  window: desk,
  async play(tab, me) {
    check('the focus when the page opens', await me.focused(), 'answer');
    check(
      'the field asks for the numeric keyboard',
      await tab.evaluate(() => document.getElementById('answer').inputMode),
      'numeric',
    );
    check(
      'the screen, a landmark in the main part',
      await tab.evaluate(() => !!document.querySelector('main section#play[aria-label] > #screen')),
      true,
    );
    check('How to play, before the first answer', await tab.evaluate(visible, 'how'), true);
    check(
      'How to play says to keep the number secret',
      /think of a number on the table, and keep it secret/i.test(await tab.evaluate(text, 'how')),
      true,
    );
    check(
      "the manual's HOW IT WORKS, under the teachers' heading",
      await tab.evaluate(() => {
        const details = [...document.querySelectorAll('details')].find((d) =>
          /^For teachers/.test(d.querySelector('summary').textContent),
        );
        return !!details && /HOW\s+IT\s+WORKS/.test(details.textContent);
      }),
      true,
    );
    for (const [k, answer] of [
      [1, '1'],
      [2, '2'],
      [3, '3'],
    ]) {
      await question(tab, k);
      await me.line(answer);
      check(`the focus after answer ${k}`, await me.focused(), 'answer');
    }
    const number = await named(tab);
    check(
      'what a screen reader is told of the closing screen',
      await tab.evaluate(text, 'announce'),
      `An elephant with your number, ${number}. Is this your number? ` +
        'To finish, press Finish, or type a number or a letter, then press Enter.',
    );
    check(
      'no table for a screen reader at the closing screen',
      await tab.evaluate(() => document.getElementById('piles-table').rows.length),
      0,
    );
    // Yes and No, next from the field in the tab order, each ringed as
    // the focus reaches it.
    check('the focus at the closing screen', await me.focused(), 'answer');
    for (const next of ['yes', 'no']) {
      await tab.press([keys.tab]);
      check(`Tab from the field, to ${next}`, await me.focused(), next);
      // (Firefox and WebKit take the keys WebDriver presses for no
      // keyboard's, and show no ring for them: Chromium's are a keyboard's.)
      const [byKeyboard, style, width] = await tab.evaluate(focusRing);
      if (byKeyboard) {
        check(`a ring around ${next}, reached by Tab`, style !== 'none' && width >= 2, true);
      } else {
        console.log(`${tab.engine} takes its Tab to ${next} for no keyboard's: no ring to see`);
      }
    }
    await me.press('answer', { sends: '' });
    check(
      'the help at the closing screen',
      await tab.evaluate(text, 'help'),
      'To finish, press Finish, or type a number or a letter, then press Enter.',
    );
    await me.line('ok');
    await compare(tab, me, clock, 'a game typed');
  },
};

cases.buttons = {
  window: desk,
  async play(tab, me) {
    for (const [k, id] of [
      [1, 'pile2'],
      [2, 'pile1'],
    ]) {
      await question(tab, k);
      await me.press(id);
      // The next answer may be typed: a key pressed is not lost on the
      // pile, nor Enter taken for it again.
      check(`the focus after a click on ${id}`, await me.focused(), 'answer');
    }
    // A click elsewhere takes the focus from the field; a key pressed
    // brings it back, with the key.
    await question(tab, 3);
    await me.press('how', { sends: '' });
    check('the focus after a click on the text', (await me.focused()) === 'answer', false);
    // Tab from there goes on from the text, to the next control after it
    // (the teachers' part), as on any page: only a key that types goes to
    // the field; Space there presses it, as on any control, and the focus
    // stays on it.
    const onTeachers = () =>
      `${document.activeElement.tagName} ${document.activeElement.textContent.slice(0, 12)}`;
    await tab.press([keys.tab]);
    check(
      'the focus after Tab from the text',
      await tab.evaluate(onTeachers),
      'SUMMARY For teachers',
    );
    await tab.press([' ']);
    check(
      "the focus after Space on the teachers' part",
      await tab.evaluate(onTeachers),
      'SUMMARY For teachers',
    );
    await me.press('how', { sends: '' });
    await me.line('3');
    await named(tab);
    check(
      'at the end, the pile buttons gone',
      await tab.evaluate(() =>
        ['pile1', 'pile2', 'pile3'].map((id) => document.getElementById(id).hidden),
      ),
      [true, true, true],
    );
    check(
      'at the end, Finish and the look back offered',
      (await tab.evaluate(visible, 'finish')) && (await tab.evaluate(visible, 'look')),
      true,
    );
    // Something typed and never sent is no answer, and goes with its run.
    await tab.press([...'abc']);
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game with the buttons');
    await tab.evaluate((seconds) => setClockForTest(seconds), clock + 7);
    await me.press('again', { sends: '' });
    check(
      'the pile buttons back with Play again',
      (await tab.evaluate(visible, 'pile1')) && (await tab.evaluate(visible, 'pile3')),
      true,
    );
    check('the focus after Play again', await me.focused(), 'answer');
    check(
      'the field empty after Play again',
      await tab.evaluate(() => document.getElementById('answer').value),
      '',
    );
    const second = player(tab);
    for (const answer of ['2', '2', '2', 'q']) await second.line(answer);
    await compare(tab, second, clock + 7, 'the run after Play again');
  },
};

// A double click, or two quick taps, on a pile button is one answer.
cases.double_press = {
  window: desk,
  async play(tab, me) {
    await me.press('pile2', { count: 2 });
    await question(tab, 2);
    await me.press('pile1');
    await me.press('pile3');
    await me.line('5');
    await compare(tab, me, clock, 'a game with a double click');
  },
};

// Enter and Space on a pile button answer, and leave the focus on the
// piles, for the next answer by key.
cases.keyboard_piles = {
  window: desk,
  async play(tab, me) {
    await tab.evaluate(() => document.getElementById('pile2').focus());
    // Enter held down, where the engine can hold a key (Chromium): one
    // answer all the same.
    await (tab.hold ? tab.hold(keys.enter) : tab.press([keys.enter]));
    me.gave('2\n');
    await me.settle();
    await question(tab, 2);
    check('the focus after Enter on a pile', await me.focused(), 'pile2');
    // Tab goes on to the next pile, as on any control.
    await tab.press([keys.tab]);
    check('the focus after Tab on Pile 2', await me.focused(), 'pile3');
    await tab.press([' ']);
    me.gave('3\n');
    await me.settle();
    await question(tab, 3);
    check('the focus after Space on a pile', await me.focused(), 'pile3');
    await tab.press([keys.enter]);
    me.gave('3\n');
    await me.settle();
    await named(tab);
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game by keys on the pile buttons');
  },
};

// A screen reader presses a pile button with a click of its own, which
// no pointer made, as soon as its user has heard the new table: it
// counts at once, with no rest.
cases.screen_reader = {
  window: desk,
  async play(tab, me) {
    await me.sendAtOnce('2');
    for (const [k, pile] of [
      [2, 3],
      [3, 1],
    ]) {
      await waitFor(tab, `question ${k}`, textStarts, ['help', `Question ${k} of 3`]);
      await tab.evaluate((id) => document.getElementById(id).click(), `pile${pile}`);
      me.gave(`${pile}\n`);
      await me.settle();
      check(
        `the screen reader's click at question ${k}: no word under the table`,
        await tab.evaluate(text, 'note'),
        '',
      );
    }
    await named(tab);
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game by a screen reader');
  },
};

// Answers the program takes without a word: the page says they did
// not count, under the table, and nothing moves for them.
// At a desk, and on a phone, where the piles stand below the screen.
for (const [name, window] of [
  ['ignored', desk],
  ['ignored_phone', windows['390x664']],
]) {
  cases[name] = {
    window,
    async play(tab, me) {
      const ignored = 'That did not count: only 1, 2 or 3, the pile of your number.';
      // (A line longer than the screen is wide wraps inside it, with
      // spaces or without.)
      const long = ['no '.repeat(25).trim(), '7'.repeat(70)];
      for (const line of [
        'seven',
        '4',
        '',
        'P2',
        'two',
        'abc',
        '2)',
        ...long,
        '+3',
        '-1',
        '99999999999999999999',
      ]) {
        const before = await tab.evaluate(shownOutput);
        const where = await tab.evaluate(places);
        await me.line(line);
        if (line === '2)') {
          await question(tab, 2);
          continue;
        }
        if (line === '+3') {
          await question(tab, 3);
          continue;
        }
        check(`the screen after ${JSON.stringify(line)}`, await tab.evaluate(shownOutput), before);
        check(`the word after ${JSON.stringify(line)}`, await tab.evaluate(text, 'note'), ignored);
        check(`nothing moved for ${JSON.stringify(line)}`, await tab.evaluate(places), where);
        // The echo below the table is cut off whole: no sliver of it in
        // the screen's margin.
        check(
          `the echo of ${JSON.stringify(line.slice(0, 20))} wholly in the screen, or cut off whole`,
          await tab.evaluate(() => {
            const screen = document.getElementById('screen');
            const inner = screen.getBoundingClientRect().bottom - screen.clientTop;
            const echoes = screen.querySelectorAll('.typed');
            const echo = echoes[echoes.length - 1].getBoundingClientRect();
            return echo.bottom <= inner + 0.5 || echo.top >= inner - 0.5;
          }),
          true,
        );
        if (long.includes(line)) {
          check(
            `a long line typed, ${line.slice(0, 8)}…, wrapped inside the screen`,
            await tab.evaluate(() => {
              const screen = document.getElementById('screen').getBoundingClientRect();
              const echoes = document.querySelectorAll('#screen .typed');
              const lines = [...echoes[echoes.length - 1].getClientRects()];
              return lines.length > 1 && lines.every((r) => r.right <= screen.right + 0.5);
            }),
            true,
          );
        }
      }
      await me.line('1');
      await named(tab);
      await me.line('');
      check(
        'the word after an empty line at the end',
        await tab.evaluate(text, 'note'),
        'An empty line does not finish: type a letter, or press Finish.',
      );
      await me.line('z');
      await compare(tab, me, clock, 'odd input');
    },
  };
}

cases.typed_ahead = {
  window: desk,
  async play(tab, me) {
    await me.line('3 1');
    await question(tab, 3);
    await me.line('2 9');
    await compare(tab, me, clock, 'answers typed ahead');
  },
};

cases.ctrl_d = {
  window: desk,
  async play(tab, me) {
    await me.line('2');
    await me.type('1');
    await me.endOfInput();
    await compare(tab, me, clock, 'Ctrl+D with an answer in the field, at the second question');
  },
};

// A long line of junk, then the answers: it is read whole.
cases.junk = {
  window: desk,
  async play(tab, me) {
    await me.line('x'.repeat(700) + '7 4 0 '.repeat(100) + 'y'.repeat(200));
    check(
      'the word after a long line of junk',
      (await tab.evaluate(text, 'note')).startsWith('That did not count'),
      true,
    );
    check(
      'the screen on view after a long line of junk',
      (await tab.evaluate(onView)).startsWith('P1\tP2'),
      true,
    );
    for (const answer of ['1', '2', '3', 'q']) await me.line(answer);
    await compare(tab, me, clock, 'a 1,500-character line, then a game');
  },
};

// A 10 MB paste is ignored as a line of junk is, and the game goes on.
for (const [name, window] of [
  ['paste', desk],
  ['paste_phone', windows['390x664']],
]) {
  cases[name] = {
    window,
    async play(tab, me) {
      const junk = 'seven ';
      const times = Math.ceil(10e6 / junk.length);
      // Pasted, and shown in the field (which the browser lays out in its
      // own time, before a person could press Enter) ...
      // (On a phone, the person taps the field to paste into it.)
      if (window.phone)
        await me.press('answer', { kind: tab.taps ? 'touch' : 'mouse', sends: '', scroll: true });
      const pasted = Date.now();
      await tab.evaluate(
        (words, count) =>
          new Promise((shown) => {
            document.getElementById('answer').value = words.repeat(count);
            requestAnimationFrame(() => requestAnimationFrame(() => shown(true)));
          }),
        junk,
        times,
      );
      console.log(`the paste shown in the field in ${Date.now() - pasted} ms`);
      // (WebKit's field holds at most 524,288 characters: the rest of the
      // paste never reaches the page.)
      const held = junk
        .repeat(times)
        .slice(0, await tab.evaluate(() => document.getElementById('answer').value.length));
      // ... then sent: the page takes it in the press of Enter itself, which
      // the browser may answer only once it is done: the time counts from before.
      const started = Date.now();
      await tab.press([keys.enter]);
      me.gave(`${held}\n`);
      await waitFor(tab, 'the paste to be read', textStarts, ['note', 'That did not count']);
      const took = Date.now() - started;
      const heap = await tab.evaluate(
        () => performance.memory && performance.memory.usedJSHeapSize,
      );
      console.log(
        `a 10 MB paste was read in ${took} ms` +
          (heap ? `, the page's script then holding ${Math.round(heap / 1e6)} MB` : ''),
      );
      check(`a 10 MB paste read within ${deadlineMs} ms`, took <= deadlineMs, true);
      await me.settle();
      // Its echo on view is bounded: its start, its end and its length;
      // the table and the answers stay in view.
      check(
        'the echo of the paste',
        await tab.evaluate(
          () => [...document.querySelectorAll('#screen .typed')].pop().textContent,
        ),
        `${held.slice(0, 40)} … ${held.slice(-20)} ` +
          `(${held.length.toLocaleString('en')} characters)\n`,
      );
      for (const id of ['screen', 'pile1', 'pile2', 'pile3']) {
        check(`after the paste, ${id} in view`, await tab.evaluate(visible, id), true);
      }
      for (const answer of ['1', '2', '3', 'q']) await me.line(answer);
      await compare(tab, me, clock, 'a game after a paste');
    },
  };
}
