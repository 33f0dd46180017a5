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
import { createRequire } from 'node:module';
import vm from 'node:vm';
import { native as printedBy } from './native.mjs';

const runs = createRequire(import.meta.url)('../../web/run.js');
const { PILE_TRICK_PAGE: page, PILE_TRICK_REFERENCE: reference } = process.env;
assert.ok(page && reference, 'PILE_TRICK_PAGE names the built page, PILE_TRICK_REFERENCE the reference program');
const glue = /<script>\s*(var createPileTrick[\s\S]*?)<\/script>/.exec(readFileSync(page, 'utf8'))[1];
const clock = 1767225600;

// What the native program prints for this input at the clock's second.
const native = (input, seconds = clock) => printedBy(reference, input, seconds);

// One run of the page's program, at the clock's second, with a fresh run
// state for its terminal.  now is the page's clock in ms, which the test
// moves; given, every read's bytes and room.
async function game(seconds = clock) {
  class Frozen extends Date {
    constructor(...time) { super(...(time.length ? time : [seconds * 1000])); }
    static now() { return seconds * 1000; }
  }
  const context = vm.createContext({ WebAssembly, atob, TextDecoder, TextEncoder, setTimeout, clearTimeout,
                                     console, Date: Frozen, performance });
  vm.runInContext(`${glue}; this.createPileTrick = createPileTrick;`, context);
  const run = runs.create();
  const me = { run, now: 0, given: [] };
  const decoder = new TextDecoder();
  const program = await context.createPileTrick({
    noInitialRun: true,
    writeOutput(fd, bytes) {
      if (fd === 1) runs.wrote(run, decoder.decode(bytes));
    },
    readInput(room, give) {
      runs.asks(run, room, (bytes) => { me.given.push({ bytes, room }); give(bytes); }, me.now);
    },
  });
  program.ccall('main', 'number', [], [], { async: true }).then((status) => runs.ended(run, status));
  // Until the program waits for input again, or has ended.
  me.settle = async () => {
    while (!run.give && run.status === null) await new Promise((resolve) => setTimeout(resolve, 0));
    return runs.view(run, me.now);
  };
  me.send = async (text) => { runs.send(run, text); return me.settle(); };
  // A tap at ms on the page's clock, its line sent as the page sends it,
  // nothing if it did not count: whether it answered.
  me.tap = async (pile, ms, byKey = false) => {
    me.now = ms;
    const line = runs.tap(run, pile, ms, byKey);
    await me.send(line);
    return line !== '';
  };
  me.typed = () => Buffer.concat(me.given.filter(({ bytes }) => bytes).map(({ bytes }) => bytes)).toString('latin1');
  await me.settle();
  return me;
}

const askedAt = (k) => `Question ${k} of 3: which pile holds your number? Tap it, or type 1, 2 or 3 and press Enter.`;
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
      const pile = shown.screen.table.findIndex((numbers) => numbers.includes(number)) + 1;
      const rows = shown.screen.table[pile - 1].indexOf(number);
      // The table as the screen's own lines show it: the number on its
      // row, in its pile's column.
      const line = me.run.output.slice(shown.screen.start).split('\n')[2 + rows];
      assert.equal(Number(line.split('\t')[pile - 1]), number, `number ${number} at question ${k}`);
      assert.match(shown.spoken, new RegExp(`^Question ${k} of 3\\. .*Pile ${pile}: ([0-9]+, )*${number}[,.]`));
      tapped.push(pile);
      assert.equal(await me.tap(pile, me.run.restUntil), true);
    }
    const shown = runs.view(me.run, me.now);
    assert.equal(shown.screen.kind, 'closing');
    assert.equal(shown.reveal, number, 'the number named, large');
    assert.deepEqual([shown.piles, shown.finish, shown.look, shown.again], [false, true, true, true]);
    runs.verdict(me.run, true);
    assert.equal(runs.view(me.run, me.now).verdict, 'Ta-da! The piles never lie. Play again, and think of another number.');
    assert.equal(runs.view(me.run, me.now).looking, false, 'Yes leaves the look back closed');
    const back = runs.lookBack(me.run);
    assert.deepEqual(back.tables.map((table) => table.answered), tapped);
    assert.deepEqual(back.tables.map((table) => table.caption),
      tapped.map((pile, k) => `The ${ordinals[k]} question: you answered pile ${pile}`));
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
  assert.ok([1, 3, 2].every((pile, k) => tables[k][pile - 1].includes(shown.reveal)), 'the one number all three share');
  assert.deepEqual(runs.lookBack(me.run).tables.map((table) => table.answered), [1, 3, 2]);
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
    assert.equal(shown.help, 'That answer did not count: only 1, 2 or 3 does, the pile that holds your number. ' +
                             'Question 1 of 3.');
    assert.equal(shown.resting, false);
  }
  assert.equal(await me.tap(2, 300), true, 'a tap at once, on the same table');
  assert.equal(runs.view(me.run, me.now).help, askedAt(2));
  await me.send('2\n');
  let shown = await me.send('2\n');
  assert.equal(shown.help, 'To finish, press Finish, or type a number or a letter, then press Enter.');
  shown = await me.send('\n');
  assert.equal(shown.help, 'An empty line does not finish: type a number or a letter, then press Enter, or press Finish.');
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
  assert.equal(shown.calm, 'Not yet: look for your number in the new table, then tap its pile.');
  assert.equal(shown.screen.question, 1);
  assert.equal(await me.tap(1, 1000), true, 'a second after it');
  shown = runs.view(me.run, 1000);
  assert.equal(shown.calm, '', 'the calm word gone with the table that brought it');
  assert.equal(shown.screen.question, 2);
  assert.equal(await me.tap(1, 1700), false, 'the second tap of a slow double tap');
  // A line typed is meant, and never held back; so is a key on a pile.
  me.now = 1800;
  shown = await me.send('3\n');
  assert.equal(shown.screen.question, 3);
  assert.equal(await me.tap(2, 2500), false, '0.7 s after the third table, 1.5 s after the second');
  assert.equal(runs.view(me.run, 2799).resting, true);
  assert.equal(runs.view(me.run, 2800).resting, false);
  assert.equal(await me.tap(2, 2600, true), true, 'a key, at once');
  assert.equal(runs.view(me.run, me.now).screen.kind, 'closing');
  assert.equal(await me.tap(2, 9000), false, 'no pile to tap at the end');
  await me.send('q\n');
  assert.equal(me.typed(), '1\n3\n2\nq\n');
});

test('the input ending at any moment ends the run as it ends the program', async () => {
  for (const before of ['', '2\n', '2\n2\n', '2\n2\n2\n', '2\n2\n2\n\n']) {
    const me = await game();
    if (before) await me.send(before);
    runs.endInput(me.run);
    const shown = await me.settle();
    assert.deepEqual({ output: me.run.output, status: me.run.status }, native(before), JSON.stringify(before));
    const closing = shown.screen.kind === 'closing';
    assert.equal(shown.help, closing ? 'The trick is over. Play again for a new table, or see where your number was.'
      : 'The trick is over. Play again for a new table.');
    assert.deepEqual([shown.piles, shown.finish, shown.again, shown.resting], [false, false, true, false]);
    assert.equal(runs.takes(me.run), false);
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

test('the look back says at which question a number\'s pile was not the one answered', async () => {
  const me = await game();
  // Thinking of the first table's first number, with the second answer
  // naming a pile that does not hold it.
  const thought = runs.view(me.run, 0).screen.table[0][0];
  const pileOf = (shown) => shown.screen.table.findIndex((numbers) => numbers.includes(thought)) + 1;
  const piles = [1];
  await me.send('1\n');
  const wrong = pileOf(runs.view(me.run, 0)) % 3 + 1;
  piles.push(wrong);
  await me.send(`${wrong}\n`);
  piles.push(pileOf(runs.view(me.run, 0)));
  const shown = await me.send(`${piles[2]}\n`);
  const named = shown.reveal;
  assert.notEqual(named, thought);
  let verdict = runs.view(me.run, 0);
  assert.equal(verdict.looking, false);
  runs.verdict(me.run, false);
  verdict = runs.view(me.run, 0);
  assert.equal(verdict.verdict, 'Then one answer must have named another pile: that happens! ' +
                               'Below is where your number was, and which answer missed it.');
  assert.equal(verdict.looking, true, 'No leads to the look back');
  assert.equal(runs.lookBack(me.run).mineSays, '', 'no number of theirs said yet');
  runs.lookFor(me.run, thought, { table: 1, row: 0, pile: 0 });
  const back = runs.lookBack(me.run);
  assert.deepEqual(back.tapped, { table: 1, row: 0, pile: 0 });
  assert.deepEqual(back.tables.map((table) => table.answered), piles);
  const was = back.tables[1].table.findIndex((numbers) => numbers.includes(thought)) + 1;
  assert.match(back.mineSays, new RegExp(`^So that is why: (.*; )?at the second question your number, ${thought}, ` +
                                         `was in pile ${was}, but the answer was pile ${wrong}[;.]`));
  assert.doesNotMatch(back.mineSays, /at the first question/);
  assert.equal(back.says, `The trick named ${named}. It was in every pile you answered: ` +
                          piles.map((pile, k) => `pile ${pile} at the ${ordinals[k]} question`).join(', ') + '.');
  for (const [mine, says] of [[named, `Yes: ${named} is the number the trick named.`],
                              [28, 'Your number is one of 1 to 27, on the tables above.'],
                              [0, 'Your number is one of 1 to 27, on the tables above.']]) {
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
