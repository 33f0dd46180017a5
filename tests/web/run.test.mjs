// SPDX-License-Identifier: MIT
// The run the page keeps (web/run.js), in Node, with no browser: the
// page's own program, taken out of the built page and run here as the
// page runs it, with run.js as its terminal and the clock at a second
// of the test's choosing.  What it prints is held against the native
// program given the same input (the reference program).
//   PILE_TRICK_PAGE=pile_trick.html PILE_TRICK_REFERENCE=... node --test run.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import * as runs from '../../web/run.js';
import * as programs from '../../web/program.js';
import * as lessons from '../../web/lesson.js';
import { speaker } from '../../web/words.js';
import { native as printedBy } from './native.mjs';
import { pileOf } from './tables.mjs';
const { PILE_TRICK_PAGE: page, PILE_TRICK_REFERENCE: reference } = process.env;
assert.ok(
  page && reference,
  'PILE_TRICK_PAGE names the built page, PILE_TRICK_REFERENCE the reference program',
);
const glue = /<script>\s*(var createPileTrick[\s\S]*?)<\/script>/.exec(
  readFileSync(page, 'utf8'),
)[1];
const clock = 1767225600;

// What the native program prints for this input at the clock's second.
const native = (input, seconds = clock) => printedBy(reference, input, seconds);

// The page's program, as Emscripten's factory, in a page of its own whose
// clock stands at the second given.
function programAt(seconds) {
  class Frozen extends Date {
    constructor(...time) {
      super(...(time.length ? time : [seconds * 1000]));
    }
    static now() {
      return seconds * 1000;
    }
  }
  const context = vm.createContext({
    WebAssembly,
    atob,
    TextDecoder,
    TextEncoder,
    setTimeout,
    clearTimeout,
    console,
    Date: Frozen,
    performance,
  });
  vm.runInContext(`${glue}; this.createPileTrick = createPileTrick;`, context);
  return context.createPileTrick;
}

// One run of the page's program, at the clock's second, with a fresh run
// state for its terminal.  now is the page's clock in ms, which the test
// moves; given, every read's bytes and room.
async function game(seconds = clock, last = undefined) {
  const factory = programAt(seconds);
  const run = runs.create(last);
  const me = { run, now: 0, given: [] };
  // The program as the page runs it (web/program.js), each read's bytes
  // kept on their way.
  const create = (module) =>
    factory({
      ...module,
      readInput(room, give) {
        module.readInput(room, (bytes) => {
          me.given.push({ bytes, room });
          give(bytes);
        });
      },
    });
  programs.start(create, run, {
    now: () => me.now,
    wrote() {},
    waits() {},
    ended() {},
    failed() {},
  });
  // Until the program waits for input again, or has ended.
  me.settle = async () => {
    while (!run.give && run.status === null) await new Promise((resolve) => setTimeout(resolve, 0));
    return runs.view(run, me.now);
  };
  me.send = async (text) => {
    runs.send(run, text);
    return me.settle();
  };
  // A tap at ms on the page's clock (or a key, as how says), its line
  // sent as the page sends it, nothing if it did not count: whether it
  // answered.
  me.tap = async (pile, ms, how = 'pointer') => {
    me.now = ms;
    const line = runs.tap(run, pile, ms, how);
    await me.send(line);
    return line !== '';
  };
  me.typed = () =>
    Buffer.concat(me.given.filter(({ bytes }) => bytes).map(({ bytes }) => bytes)).toString(
      'latin1',
    );
  await me.settle();
  return me;
}

const askedAt = (k) =>
  `Question ${k} of 3: which pile holds your number? Tap it, or type 1, 2 or 3 and press Enter.`;
const ordinals = ['first', 'second', 'third'];

test('a spectator who taps the pile of each number is named it, and the page follows the game', async () => {
  for (let number = 1; number <= 27; number++) {
    const me = await game(clock + number);
    const tapped = [];
    for (let k = 1; k <= 3; k++) {
      const shown = runs.view(me.run, me.now);
      assert.equal(shown.screen.kind, 'question', `number ${number}, question ${k}`);
      assert.equal(shown.screen.question, k);
      assert.equal(shown.help, askedAt(k));
      const pile = pileOf(shown.screen.table, number);
      const rows = shown.screen.table[pile - 1].indexOf(number);
      // The table as the screen's own lines show it: the number on its
      // row, in its pile's column.
      const line = me.run.output.slice(shown.screen.start).split('\n')[2 + rows];
      assert.equal(Number(line.split('\t')[pile - 1]), number, `number ${number} at question ${k}`);
      assert.match(
        shown.spoken,
        new RegExp(`^Question ${k} of 3\\. .*Pile ${pile}: ([0-9]+, )*${number}[,.]`),
      );
      tapped.push(pile);
      assert.equal(await me.tap(pile, me.run.restUntil), true);
    }
    const shown = runs.view(me.run, me.now);
    assert.equal(shown.screen.kind, 'closing');
    assert.equal(shown.reveal, number, 'the number named, large');
    assert.deepEqual(
      [shown.piles, shown.finish, shown.look, shown.again],
      [false, true, true, true],
    );
    runs.verdict(me.run, true);
    assert.equal(
      runs.view(me.run, me.now).verdict,
      'Ta-da! The piles never lie. Play again, and think of another number.',
    );
    assert.equal(runs.view(me.run, me.now).looking, '', 'Yes leaves the look back closed');
    const back = runs.lookBack(me.run);
    assert.deepEqual(
      back.tables.map((table) => table.answered),
      tapped,
    );
    // How did I know?: 9, then 3 of them, then 1, the number thought of,
    // each in the pile answered at its question.
    const steps = lessons.steps(back, speaker('en'));
    assert.deepEqual(
      steps.map((step) => step.possible.length),
      [9, 3, 1],
      `number ${number}`,
    );
    steps.forEach((step, k) => {
      assert.ok(
        step.possible.every((n) => step.table[tapped[k] - 1].includes(n)),
        `number ${number}, step ${k + 1}`,
      );
      assert.ok(k === 0 || step.possible.every((n) => steps[k - 1].possible.includes(n)));
    });
    assert.deepEqual(steps[2].possible, [number]);
    assert.equal(
      steps[2].says,
      `Of those 3, the one in pile ${tapped[2]}, the pile you answered, is your number: ` +
        `${number}.`,
    );
    assert.deepEqual(
      back.tables.map((table) => table.caption),
      tapped.map((pile, k) => `The ${ordinals[k]} question: you answered pile ${pile}`),
    );
    await me.send('q\n');
    assert.equal(me.run.output, native(me.typed(), clock + number).output);
    assert.equal(me.run.status, 0);
  }
});

test('answers typed ahead are each given once, and the question is counted from the screens', async () => {
  const me = await game();
  let shown = await me.send('1 3\n');
  assert.equal(shown.screen.question, 3);
  assert.equal(shown.help, askedAt(3));
  shown = await me.send('2\n');
  const tables = me.run.read.slice(0, 3).map((screen) => screen.table);
  assert.ok(
    [1, 3, 2].every((pile, k) => tables[k][pile - 1].includes(shown.reveal)),
    'the one number all three share',
  );
  assert.deepEqual(
    runs.lookBack(me.run).tables.map((table) => table.answered),
    [1, 3, 2],
  );
  await me.send('q\n');
  assert.equal(me.typed(), '1 3\n2\nq\n');
  assert.equal(me.run.output, native(me.typed()).output);
});

test('an answer that does not count leaves its question, says so, and rests no tap', async () => {
  const me = await game();
  me.now = 300;
  for (const junk of ['4\n', '0\n', 'two\n']) {
    const shown = await me.send(junk);
    assert.equal(shown.screen.question, 1, junk);
    // The help line as it was, so that nothing moves; the word under the
    // table says why.
    assert.equal(shown.help, askedAt(1));
    assert.equal(shown.note, 'That did not count: only 1, 2 or 3, the pile of your number.');
    assert.equal(shown.resting, false);
  }
  assert.equal(await me.tap(2, 300), true, 'a tap at once, on the same table');
  assert.equal(runs.view(me.run, me.now).help, askedAt(2));
  assert.equal(runs.view(me.run, me.now).note, '', 'a new table, a new start');
  await me.send('2\n');
  let shown = await me.send('2\n');
  assert.equal(
    shown.help,
    'To finish, press Finish, or type a number or a letter, then press Enter.',
  );
  shown = await me.send('\n');
  assert.equal(
    shown.help,
    'To finish, press Finish, or type a number or a letter, then press Enter.',
  );
  assert.equal(shown.note, 'An empty line does not finish: type a letter, or press Finish.');
  assert.equal(shown.reveal, runs.view(me.run, 0).screen.number);
  await me.send('q\n');
  assert.deepEqual({ output: me.run.output, status: me.run.status }, native(me.typed()));
});

test('a tap counts once the new table has been on view a second, the rest starting afresh at each', async () => {
  const me = await game();
  let shown = runs.view(me.run, 500);
  assert.equal(shown.resting, true);
  assert.equal(await me.tap(1, 500), false, 'half a second after the first table');
  shown = runs.view(me.run, 500);
  assert.equal(shown.note, 'Not yet: look for your number in the new table, then tap its pile.');
  assert.equal(shown.screen.question, 1);
  assert.equal(await me.tap(1, 1000), true, 'a second after it');
  shown = runs.view(me.run, 1000);
  assert.equal(shown.note, '', 'the word for a tap too soon gone with the table that brought it');
  assert.equal(shown.screen.question, 2);
  assert.equal(await me.tap(1, 1700), false, 'the second tap of a slow double tap');
  // A line typed is meant, and never held back; so is a key on a pile.
  me.now = 1800;
  shown = await me.send('3\n');
  assert.equal(shown.screen.question, 3);
  assert.equal(await me.tap(2, 2500), false, '0.7 s after the third table, 1.5 s after the second');
  assert.equal(runs.view(me.run, 2799).resting, true);
  assert.equal(runs.view(me.run, 2800).resting, false);
  assert.equal(await me.tap(2, 2600, 'key'), true, 'a key, at once');
  assert.equal(runs.view(me.run, me.now).screen.kind, 'closing');
  assert.equal(await me.tap(2, 9000), false, 'no pile to tap at the end');
  await me.send('q\n');
  assert.equal(me.typed(), '1\n3\n2\nq\n');
});

test('the input ending at any moment ends the run as it ends the program', async () => {
  // (With an answer that did not count just before, at a question and at
  // the closing screen: its word goes with the run.)
  for (const before of ['', '2\n', 'x\n', '2\n2\n', '2\n2\n2\n', '2\n2\n2\n\n']) {
    const me = await game();
    if (before) await me.send(before);
    runs.endInput(me.run);
    const shown = await me.settle();
    assert.deepEqual(
      { output: me.run.output, status: me.run.status },
      native(before),
      JSON.stringify(before),
    );
    const closing = shown.screen.kind === 'closing';
    assert.equal(
      shown.help,
      closing
        ? 'The trick is over. Play again for a new table, or see where your number was.'
        : 'The trick is over. Play again for a new table.',
    );
    assert.deepEqual(
      [shown.piles, shown.finish, shown.again, shown.resting, shown.note, shown.ask],
      [false, false, true, false, '', false],
      JSON.stringify(before),
    );
    assert.equal(runs.takes(me.run), false);
    assert.equal(runs.finish(me.run), '', 'Finish sends nothing more');
    assert.equal(shown.takes, false, 'the page types nothing more');
    runs.send(me.run, '1\n');
    assert.equal(me.typed(), before, 'nothing taken after the end');
  }
});

test('a 4 MB paste reaches the program byte for byte, each read no more than its room', async () => {
  const me = await game();
  const paste = `${'7'.repeat(4 << 20)}\n2\n2\n2\nq\n`;
  await me.send(paste);
  assert.equal(me.run.status, 0);
  assert.ok(me.given.every(({ bytes, room }) => bytes.length > 0 && bytes.length <= room));
  assert.ok(me.given.length > 1, 'in more than one read');
  assert.equal(me.typed(), paste);
  assert.deepEqual({ output: me.run.output, status: me.run.status }, native(paste));
});

test("the look back says at which question a number's pile was not the one answered", async () => {
  const me = await game();
  // Thinking of the first table's first number, with the second answer
  // naming a pile that does not hold it.
  const thought = runs.view(me.run, 0).screen.table[0][0];
  const piles = [1];
  await me.send('1\n');
  const wrong = (pileOf(runs.view(me.run, 0).screen.table, thought) % 3) + 1;
  piles.push(wrong);
  await me.send(`${wrong}\n`);
  piles.push(pileOf(runs.view(me.run, 0).screen.table, thought));
  const shown = await me.send(`${piles[2]}\n`);
  const named = shown.reveal;
  assert.notEqual(named, thought);
  let verdict = runs.view(me.run, 0);
  assert.equal(verdict.looking, '');
  runs.verdict(me.run, false);
  verdict = runs.view(me.run, 0);
  assert.equal(
    verdict.verdict,
    'Then one answer must have named another pile: that happens! ' +
      'Below is where your number was, and which answer missed it.',
  );
  assert.notEqual(verdict.looking, '', 'No leads to the look back');
  assert.equal(runs.lookBack(me.run).mineSays, '', 'no number of theirs said yet');
  runs.lookFor(me.run, thought, { table: 1, row: 0, pile: 0 });
  const back = runs.lookBack(me.run);
  assert.deepEqual(back.tapped, { table: 1, row: 0, pile: 0 });
  assert.deepEqual(
    back.tables.map((table) => table.answered),
    piles,
  );
  const was = pileOf(back.tables[1].table, thought);
  assert.match(
    back.mineSays,
    new RegExp(
      `^So that is why: (.*; )?at the second question your number, ${thought}, ` +
        `was in pile ${was}, but the answer was pile ${wrong}[;.]`,
    ),
  );
  assert.doesNotMatch(back.mineSays, /at the first question/);
  assert.equal(
    back.says,
    `The trick named ${named}. It was in every pile you answered: ` +
      piles.map((pile, k) => `pile ${pile} at the ${ordinals[k]} question`).join(', ') +
      '.',
  );
  for (const [mine, says] of [
    [named, `Yes: ${named} is the number the trick named.`],
    [28, 'Your number is one of 1 to 27, on the tables above.'],
    [0, 'Your number is one of 1 to 27, on the tables above.'],
  ]) {
    runs.lookFor(me.run, mine);
    assert.equal(runs.lookBack(me.run).mineSays, says, String(mine));
    assert.equal(runs.lookBack(me.run).tapped, null);
  }
  // A look back taken is no input: the game still finishes as it would.
  runs.lookFor(me.run, thought, { table: 2, row: 8, pile: 2 });
  await me.send('q\n');
  assert.deepEqual({ output: me.run.output, status: me.run.status }, native(me.typed()));
  assert.equal(me.typed(), `1\n${wrong}\n${piles[2]}\nq\n`);
});

test('the focus goes where the next answer comes from, and a new table is announced pile by pile', async () => {
  // After a tap, the field (a key typed next reaches it); after a key on
  // a pile, the piles; on a touch screen nowhere, as the field would
  // raise the keyboard; at the end, Play again.
  const me = await game();
  runs.input(me.run, 'mouse');
  let shown = runs.view(me.run, me.now);
  assert.equal(shown.focus, 'field');
  assert.equal(shown.announce, `${shown.spoken} ${askedAt(1)}`, 'the first table, with its help');
  for (const [how, focus] of [
    ['pointer', 'field'],
    ['key', 'piles'],
    ['click', 'piles'],
  ]) {
    const k = runs.view(me.run, me.now).screen.question;
    assert.equal(await me.tap(1, me.now + 5000, how), true, how);
    shown = runs.view(me.run, me.now);
    assert.equal(shown.focus, k < 3 ? focus : 'field', `the focus after ${how}`);
  }
  shown = runs.view(me.run, me.now);
  assert.equal(shown.screen.kind, 'closing');
  assert.equal(
    shown.announce,
    `An elephant with your number, ${shown.reveal}. Is this your number? ${shown.help}`,
  );
  await me.send('\n');
  assert.equal(
    runs.view(me.run, me.now).announce,
    runs.view(me.run, me.now).help,
    'an answer that did not count: the help alone',
  );
  runs.input(me.run, 'touch');
  assert.equal(runs.view(me.run, me.now).focus, '');
  await me.send('q\n');
  assert.equal(runs.view(me.run, me.now).focus, 'again');
  assert.equal(
    runs.view(me.run, me.now).announce,
    'The trick is over. Play again for a new table, or see ' + 'where your number was.',
  );
  // A new question announced: its piles, each with its nine numbers.
  const next = await game();
  await next.send('2\n');
  shown = runs.view(next.run, next.now);
  assert.match(
    shown.announce,
    /^Question 2 of 3\. Pile 1: ([0-9]+, ){8}[0-9]+\. Pile 2: .* Pile 3: .*\. Question 2 of 3:/,
  );
});

test('a key held down answers once, and the click a key brings is no second answer', async () => {
  const me = await game();
  assert.equal(await me.tap(2, 100, 'key'), true, 'Enter on Pile 2');
  assert.equal(await me.tap(2, 120, 'click'), false, "the key's own click, at once");
  assert.equal(await me.tap(2, 599, 'click'), false, '499 ms after the key');
  for (const ms of [150, 2000, 9000]) {
    assert.equal(await me.tap(2, ms, 'repeat'), false, `Enter still held at ${ms} ms`);
  }
  assert.equal(runs.view(me.run, me.now).screen.question, 2);
  assert.equal(await me.tap(3, 9600, 'click'), true, 'a click no pointer made, long after any key');
  assert.equal(runs.view(me.run, me.now).screen.question, 3);
  await me.send('1\nq\n');
  assert.equal(me.typed(), '2\n3\n1\nq\n');
});

test('the word for a tap too soon goes with its table, however the next came', async () => {
  const me = await game();
  assert.equal(await me.tap(1, 200), false);
  assert.notEqual(runs.view(me.run, 200).note, '');
  me.now = 300;
  await me.send('1\n');
  assert.equal(runs.view(me.run, 300).note, '', 'gone with a typed answer');
  assert.equal(await me.tap(1, 400), false, 'the new table rests the piles afresh');
  assert.equal(
    runs.view(me.run, 1299).note,
    'Not yet: look for your number in the new table, then tap its pile.',
  );
  assert.equal(runs.view(me.run, 1300).note, '', 'gone once taps count again');
  await me.send('x\n');
  assert.equal(
    runs.view(me.run, 400).note,
    'That did not count: only 1, 2 or 3, the pile of your number.',
    'an answer that did not count brings no new table, and says so',
  );
});

test('the class view takes the focus to the game, whatever answered last', async () => {
  const me = await game();
  await me.tap(2, 100, 'key');
  assert.equal(runs.view(me.run, me.now).focus, 'piles');
  runs.toClass(me.run, true, false);
  assert.equal(runs.view(me.run, me.now).focus, 'field', 'a digit typed next answers');
  await me.send('1\n');
  assert.equal(runs.view(me.run, me.now).screen.question, 3);
  assert.equal(runs.view(me.run, me.now).board, true, 'and the view stays');
  await me.send('1\nq\n');
});

test('Play again ends a run that still reads, and the next starts fresh, keeping the class view', async () => {
  const me = await game();
  await me.send('1\n2\n3\n');
  runs.verdict(me.run, true);
  assert.equal(runs.view(me.run, me.now).cheers, 1, 'a jump for Yes');
  runs.verdict(me.run, true);
  assert.equal(runs.view(me.run, me.now).cheers, 2, 'and another for another Yes');
  assert.equal(runs.toClass(me.run, true, false), 'enter');
  runs.input(me.run, 'touch');
  const line = runs.again(me.run);
  assert.equal(line, 'q\n', 'Finish first');
  await me.send(line);
  assert.equal(runs.ended(me.run, me.run.status), true, 'the next run starts at once');
  assert.equal(runs.again(me.run), '', 'a run that has ended: the next starts now');
  const next = await game(clock + 1, me.run);
  const shown = runs.view(next.run, next.now);
  assert.deepEqual(
    [shown.board, shown.boardLabel, shown.focus],
    [true, 'Leave the class view', ''],
  );
  await next.send('1\n1\n1\n');
  const reveal = runs.view(next.run, next.now);
  assert.deepEqual(
    [reveal.cheers, reveal.verdict, reveal.looking],
    [0, '', ''],
    'no Yes said in this run yet',
  );
  await next.send('q\n');
  assert.equal(runs.ended(next.run, 0), false, 'Finish ends, and nothing starts');
  assert.equal(runs.create(undefined, true).touch, true, 'a touch screen, for a first run');
});

test('the class view, with full screen where the browser grants it and leaves it in its own time', () => {
  const run = runs.create();
  // Each step: what the player or the browser did, what the page must ask
  // of full screen, and whether the class view is then on.
  const steps = [
    [() => runs.toClass(run, true, false), 'enter', true],
    [() => runs.toClass(run, false, true), 'leave', false],
    // The browser says full screen ended, late, after the view was left
    // and turned on again: no news, the view stays.
    [() => runs.toClass(run, true, true), '', true],
    [() => runs.fullScreenLeft(run, true), undefined, true],
    // Left by the player (Esc in the browser's own hands): the view too.
    [() => runs.fullScreenLeft(run, true), undefined, false],
    [() => runs.toClass(run, true, false), 'enter', true],
    [() => runs.toClass(run, false, false), '', false],
    // A browser that refuses to leave full screen: its next word is news.
    [() => runs.toClass(run, true, true), '', true],
    [() => runs.toClass(run, false, true), 'leave', false],
    [() => runs.fullScreenLeft(run, false), undefined, false],
    [() => runs.toClass(run, true, true), '', true],
    [() => runs.fullScreenLeft(run, true), undefined, false],
  ];
  steps.forEach(([step, ask, on], k) => {
    assert.equal(step(), ask, `step ${k + 1}`);
    assert.equal(runs.view(run, 0).board, on, `step ${k + 1}`);
  });
});

test('a number typed at the look back is a number of digits, and every one of 1 to 27 is one', async () => {
  const me = await game();
  await me.send('2\n2\n2\n');
  const named = runs.view(me.run, me.now).reveal;
  const tables = runs.lookBack(me.run).tables;
  const other = named === 1 ? 2 : 1;
  const outside = 'Your number is one of 1 to 27, on the tables above.';
  for (const [typed, mine] of [
    ['1', 1],
    [' 27 ', 27],
    [String(named), named],
    ['0x1A', 0],
    ['1e1', 0],
    ['-3', 0],
    ['', 0],
    ['seven', 0],
    ['28', 28],
    ['007', 7],
  ]) {
    runs.lookFor(me.run, typed);
    const back = runs.lookBack(me.run);
    assert.equal(back.mine, mine, JSON.stringify(typed));
    const says =
      mine === named
        ? `Yes: ${named} is the number the trick named.`
        : mine >= 1 && mine <= 27
          ? /^So that is why: at the .* question your number, [0-9]+, was in pile [123], /
          : outside;
    if (typeof says === 'string') assert.equal(back.mineSays, says, JSON.stringify(typed));
    else assert.match(back.mineSays, says, JSON.stringify(typed));
  }
  // The look back asked for again keeps the number said.
  runs.lookFor(me.run, String(other));
  runs.lookFor(me.run);
  assert.equal(runs.lookBack(me.run).mine, other);
  assert.equal(tables.length, 3);
  await me.send('q\n');
});

test('a program that cannot start says why, and nothing waits on the piles', () => {
  assert.equal(
    runs.canStart(runs.create(), { WebAssembly: {} }),
    true,
    'a browser with WebAssembly',
  );
  const run = runs.create();
  assert.equal(runs.canStart(run, {}), false, 'a browser without it');
  const shown = runs.view(run, 0);
  assert.equal(
    shown.help,
    'The trick cannot start in this browser (it has no WebAssembly). ' +
      'Try another browser, or a newer one.',
  );
  assert.deepEqual([shown.failed, shown.typing, shown.resting], [true, false, false]);
});

test('after Yes the reveal calms down, and the lesson opens and moves a step at a time', async () => {
  const me = await game();
  await me.send('3\n1\n2\n');
  let shown = runs.view(me.run, me.now);
  assert.deepEqual(
    [shown.teach, shown.settled, shown.look, shown.lesson, shown.ask],
    [false, false, true, -1, true],
  );
  runs.verdict(me.run, true);
  shown = runs.view(me.run, me.now);
  // One short line, and the ways on: Play again, How did I know?, Your
  // turn (and its worksheet), Finish; nothing more to answer.
  assert.deepEqual(
    [
      shown.settled,
      shown.again,
      shown.teach,
      shown.turnOffered,
      shown.finish,
      shown.look,
      shown.ask,
    ],
    [true, true, true, true, true, false, false],
  );
  // Opened at the first step, then Next and Back, no further than the
  // first and the last (why it works): whether each can move on is said.
  runs.teach(me.run);
  shown = runs.view(me.run, me.now);
  assert.deepEqual([shown.lesson, shown.lessonBack, shown.lessonNext], [0, false, true], 'opened');
  for (const [by, step, back, next] of [
    [1, 1, true, true],
    [1, 2, true, true],
    [1, 3, true, false],
    [1, 3, true, false],
    [-1, 2, true, true],
    [-1, 1, true, true],
    [-1, 0, false, true],
    [-1, 0, false, true],
  ]) {
    runs.turnLesson(me.run, by);
    shown = runs.view(me.run, me.now);
    assert.deepEqual(
      [shown.lesson, shown.lessonBack, shown.lessonNext],
      [step, back, next],
      `to step ${step}`,
    );
  }
  // A game whose second answer missed: the lesson explains the answers
  // given, and ends at the number named.
  const wrong = await game(clock + 9);
  const thought = runs.view(wrong.run, 0).screen.table[0][0];
  await wrong.send('1\n');
  const was = pileOf(runs.view(wrong.run, 0).screen.table, thought);
  await wrong.send(`${(was % 3) + 1}\n1\n`);
  assert.equal(runs.view(wrong.run, 0).screen.kind, 'closing');
  runs.verdict(wrong.run, false);
  assert.deepEqual([runs.view(wrong.run, 0).teach, runs.view(wrong.run, 0).settled], [true, false]);
  const steps = lessons.steps(runs.lookBack(wrong.run), speaker('en'));
  assert.deepEqual(
    steps.map((step) => step.possible.length),
    [9, 3, 1],
  );
  assert.deepEqual(steps[2].possible, [runs.view(wrong.run, 0).reveal]);
  // After that No, the number named is the trick's, never the player's.
  assert.ok(
    steps.every((step) => !/your number/.test(step.says)),
    'no step calls it yours',
  );
  assert.match(steps[2].says, /is the number the trick named: [0-9]+\.$/);
  assert.match(steps[0].says, /: the trick kept these 9\.$/);
  await me.send('q\n');
  await wrong.send('q\n');
});

test('a key does what its place on the page asks, and the rest is left to the browser', async () => {
  const me = await game();
  const plain = { ctrl: false, alt: false, meta: false };
  // Each: the key, where it was pressed, and what it does; out of the
  // class view, then in it.
  const cases = [
    [{ key: 'Enter' }, 'pile', 'answer'],
    [{ key: ' ' }, 'pile', 'answer'],
    [{ key: 'Tab' }, 'pile', ''],
    [{ key: '2' }, 'pile', ''],
    [{ key: 'd', ctrl: true }, 'field', 'end'],
    [{ key: 'D', ctrl: true }, 'field', 'end'],
    [{ key: 'd', ctrl: true, alt: true }, 'field', ''],
    [{ key: 'd', ctrl: true }, 'page', ''],
    [{ key: '2' }, 'field', ''],
    [{ key: '2' }, 'page', 'field'],
    [{ key: 'a' }, 'page', 'field'],
    [{ key: ' ' }, 'page', 'field'],
    [{ key: 'c', ctrl: true }, 'page', ''],
    [{ key: 'v', meta: true }, 'page', ''],
    [{ key: 'Tab' }, 'page', ''],
    [{ key: 'ArrowDown' }, 'page', ''],
    // Space and Enter on another control press it: the teachers' part
    // opens, and stays where the key was.
    [{ key: ' ' }, 'control', ''],
    [{ key: 'Enter' }, 'control', ''],
    [{ key: 'Escape' }, 'page', ''],
  ];
  for (const [press, on, does] of cases) {
    assert.equal(runs.key(me.run, { ...plain, ...press }, on), does, `${press.key} on ${on}`);
  }
  runs.toClass(me.run, true, false);
  for (const on of ['page', 'field', 'pile', 'control']) {
    assert.equal(runs.key(me.run, { ...plain, key: 'Escape' }, on), 'leave', `Esc on ${on}`);
  }
  // A key says the player is at a keyboard: the field may take the focus.
  runs.input(me.run, 'touch');
  runs.key(me.run, { ...plain, key: '1' }, 'page');
  assert.equal(runs.view(me.run, me.now).focus, 'field');
  await me.send('1\n1\n1\n');
  assert.equal(runs.finish(me.run), 'q\n', 'Finish, at the closing screen');
  await me.send('q\n');
  assert.equal(runs.key(me.run, { ...plain, key: '2' }, 'page'), '', 'nothing to type once over');
});

// A puzzle of the page's own as the page plays it: its program, the page
// answering each question as the run says, until it ends; ended(), once
// it has.
async function play(run, puzzle, ended = () => {}) {
  programs.start(programAt(0), puzzle.run, {
    now: () => 0,
    seconds: () => puzzle.seconds,
    wrote() {},
    waits() {
      setTimeout(() => {
        if (!runs.send(puzzle.run, runs.turnAnswer(run, puzzle))) runs.endInput(puzzle.run);
      });
    },
    ended,
    failed() {},
  });
  while (puzzle.run.status === null) await new Promise((resolve) => setTimeout(resolve, 0));
}

// The line the page answered at each question of a puzzle, as typed.
const answersOf = (tables) => `${tables.map((table) => table.answered).join('\n')}\nq\n`;

test('"Your turn": the page answers truly for the number it thought of, and judges a guess', async () => {
  const me = await game();
  await me.send('1\n1\n1\n');
  runs.verdict(me.run, true);
  assert.equal(runs.view(me.run, me.now).turnOffered, true, 'offered at the reveal');
  const dealt = new Set();
  for (const random of [0, 0.5, 0.999]) {
    const puzzle = runs.startTurn(me.run, random, clock);
    await play(me.run, puzzle);
    const thought = 1 + Math.floor(random * 27);
    const back = runs.turnBack(me.run);
    assert.equal(back.thought, thought);
    // The page's answers are the true piles of its number in the tables
    // its program showed, and the program named that number, as it does
    // at the puzzle's own second, one after the last puzzle's.
    const shown = puzzle.run.read.slice(0, 3).map((screen) => screen.table);
    assert.deepEqual(
      back.tables.map((table) => table.table),
      shown,
    );
    assert.deepEqual(
      back.tables.map((table) => table.answered),
      shown.map((table) => pileOf(table, thought)),
    );
    assert.equal(puzzle.run.read[3].number, thought, 'the program named the number');
    assert.deepEqual(
      { output: puzzle.run.output, status: puzzle.run.status },
      native(answersOf(back.tables), puzzle.seconds),
    );
    dealt.add(JSON.stringify(shown[0]));
    assert.deepEqual(
      back.tables.map((table) => table.caption),
      back.tables.map(
        (table, k) => `The ${ordinals[k]} question: I answered pile ${table.answered}`,
      ),
    );
    assert.deepEqual([back.says, back.right, back.revealed], ['', false, false], 'no guess yet');
    const other = thought === 1 ? 2 : 1;
    for (const [said, right, says] of [
      [String(other), false, `Not ${other}: I thought of ${thought}. Here is how to find it.`],
      [' 28 ', false, 'My number is one of 1 to 27, in the tables above.'],
      ['x', false, 'My number is one of 1 to 27, in the tables above.'],
      [thought, true, `Yes! I thought of ${thought}. You found it, like a real magician.`],
    ]) {
      runs.guess(me.run, said);
      const judged = runs.turnBack(me.run);
      assert.deepEqual([judged.right, judged.says], [right, says], JSON.stringify(said));
    }
    // A guess that missed shows the steps that find the number.
    runs.guess(me.run, other);
    const steps = lessons.steps(runs.turnBack(me.run), speaker('en'), 'me');
    assert.deepEqual(steps[2].possible, [thought]);
    assert.match(steps[2].says, new RegExp(`the pile I answered, is my number: ${thought}\\.$`));
  }
  assert.equal(dealt.size, 3, 'each puzzle dealt afresh, in the same second');
  // A puzzle no longer on view is answered nothing, and so ends.
  const first = runs.startTurn(me.run, 0.1, clock);
  runs.startTurn(me.run, 0.2, clock);
  assert.equal(runs.turnAnswer(me.run, first), '');
  await me.send('q\n');
});

test('the worksheet: three puzzles on three numbers, printed once all are played', async () => {
  const me = await game();
  await me.send('2\n2\n2\n');
  assert.equal(runs.view(me.run, me.now).print, 'game', 'a print at the reveal: the game');
  runs.teach(me.run);
  assert.equal(runs.view(me.run, me.now).print, 'lesson', 'with the lesson open: the lesson');
  // (Randoms that would pick one number three times, but for the numbers
  // already taken.)
  const puzzles = runs.startSheet(me.run, [0, 0, 0], clock);
  assert.deepEqual(
    puzzles.map((puzzle) => puzzle.thought),
    [1, 2, 3],
  );
  assert.equal(runs.sheetBack(me.run), null, 'nothing to print before the puzzles are played');
  const ends = [];
  await Promise.all(
    puzzles.map((puzzle) =>
      play(me.run, puzzle, () => ends.push(runs.puzzleEnded(me.run, puzzle))),
    ),
  );
  assert.deepEqual(ends, [false, false, true], 'printed once, when the last is played');
  assert.equal(runs.view(me.run, me.now).print, 'sheet');
  const sheet = runs.sheetBack(me.run);
  assert.equal(new Set(sheet.map((puzzle) => JSON.stringify(puzzle.tables[0].table))).size, 3);
  sheet.forEach((puzzle, k) => {
    assert.equal(puzzle.thought, k + 1);
    assert.deepEqual(
      puzzle.tables.map((table) => table.answered),
      puzzle.tables.map((table) => pileOf(table.table, puzzle.thought)),
    );
  });
  runs.printed(me.run);
  assert.equal(runs.view(me.run, me.now).print, 'lesson', 'the print done: the lesson again');
  await me.send('q\n');
});

test('the sound says what is new, in a voice of the language, only when on', async () => {
  const me = await game();
  const said = () => runs.view(me.run, me.now);
  runs.speakIn(me.run, 'en');
  runs.voicesAre(me.run, ['de-DE', 'en-GB', 'en-US']);
  assert.deepEqual([said().speak, said().aloud, said().soundNote], ['', '', '']);
  assert.equal(runs.switchSound(me.run), true);
  // On: the question on view aloud at once, and each new one at its wait,
  // by the first voice of the page's language.
  assert.equal(said().aloud, 'Question 1 of 3. Which pile holds your number?');
  assert.equal(said().voice, 1);
  await me.tap(2, 5000);
  assert.equal(said().speak, 'Question 2 of 3. Which pile holds your number?');
  // An answer that does not count says nothing new.
  await me.send('7\n');
  assert.equal(said().speak, '');
  await me.tap(2, 10000);
  const closing = await me.tap(2, 15000).then(() => said());
  assert.equal(closing.speak, `Your number is ${closing.reveal}!`);
  // No voice for the language: silent, and the control says why.
  runs.voicesAre(me.run, ['de-DE']);
  assert.deepEqual([said().speak, said().voice], ['', -1]);
  assert.equal(
    said().soundNote,
    'This browser has no voice for English, so the page stays silent.',
  );
  // Off: nothing, ever.
  runs.voicesAre(me.run, ['en-US']);
  assert.equal(runs.switchSound(me.run), false);
  assert.deepEqual([said().speak, said().aloud, said().soundNote], ['', '', '']);
  await me.send('q\n');
});
