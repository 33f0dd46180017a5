// SPDX-License-Identifier: MIT
// Every word the page's script shows or says, each built here alone: the
// help line, what a screen reader is told of each screen, the terminal's
// tables and echoes, the look back, the lesson, and the page's answers
// to the player.

const ordinals = ['first', 'second', 'third'];

// A question's name, as its help line, a screen reader's table and its
// announcement all say it.
export function questionName(question) {
  return `Question ${question} of 3`;
}

// A pile's name as a table's column header: the pile answered says so.
export function pileHeading(pile, answered) {
  return `Pile ${pile}${pile === answered ? ', answered' : ''}`;
}

// The help line at the moment: what the screen on view waits for, once
// the run is over or not.  It says the same after an answer that did
// not count, so that nothing moves for one.
export function help(screen, over) {
  const closing = !!screen && screen.kind === 'closing';
  if (over) {
    return closing
      ? 'The trick is over. Play again for a new table, or see where your number was.'
      : 'The trick is over. Play again for a new table.';
  }
  if (!screen) {
    return 'Loading…';
  }
  return closing
    ? 'To finish, press Finish, or type a number or a letter, then press Enter.'
    : `${questionName(screen.question)}: which pile holds your number? ` +
        'Tap it, or type 1, 2 or 3 and press Enter.';
}

// The word under the table for an answer that did not count, at the
// screen on view; two short lines at most, in the room kept for it.
export function ignored(screen) {
  return screen.kind === 'closing'
    ? 'An empty line does not finish: type a letter, or press Finish.'
    : 'That did not count: only 1, 2 or 3, the pile of your number.';
}

// The word for a tap too soon after a new table.
export const tooSoon = 'Not yet: look for your number in the new table, then tap its pile.';

// What a screen reader is told of the screen on view.
export function spoken(screen) {
  if (!screen) {
    return '';
  }
  if (screen.kind === 'closing') {
    return `An elephant with your number, ${screen.number}. Is this your number?`;
  }
  if (!screen.table) {
    return '';
  }
  const piles = screen.table.map((numbers, pile) => `Pile ${pile + 1}: ${numbers.join(', ')}.`);
  return `${questionName(screen.question)}. ${piles.join(' ')}`;
}

// The echo of a line too long to read back: its start and its end, with
// its length between, in characters.
export function longEcho(start, end, length) {
  return `${start} … ${end} (${length.toLocaleString('en')} characters)`;
}

// The look back's words: each table's caption (k counted from 0), what
// the trick named, and the reply to the number the player says was
// theirs (mine), given each table's pile answered and the pile that
// held mine (mineIn).
export function caption(k, pile) {
  return `The ${ordinals[k]} question: you answered pile ${pile}`;
}

export function says(named, answered) {
  const where = answered.map((pile, k) => `pile ${pile} at the ${ordinals[k]} question`);
  return `The trick named ${named}. It was in every pile you answered: ${where.join(', ')}.`;
}

export function mineSays(named, mine, tables) {
  if (mine === named) {
    return `Yes: ${named} is the number the trick named.`;
  }
  if (mine >= 1 && mine <= 27) {
    const missed = tables
      .map((shown, k) =>
        shown.mineIn === shown.answered
          ? ''
          : `at the ${ordinals[k]} question your number, ${mine}, was in pile ${shown.mineIn}, ` +
            `but the answer was pile ${shown.answered}`,
      )
      .filter(Boolean);
    return `So that is why: ${missed.join('; ')}.`;
  }
  return mine === undefined ? '' : 'Your number is one of 1 to 27, on the tables above.';
}

// Why the trick cannot start: a browser without WebAssembly, or the
// program's own failure.
export const noWebAssembly = 'it has no WebAssembly';
export function failed(why) {
  return `The trick cannot start in this browser (${why}). Try another browser, or a newer one.`;
}

// The lesson's words: each step's title (k from 0, the last why it must
// work), what the step says of the pile answered and the numbers still
// possible, in a voice: the player's number ('you'), the trick's after a
// No ('trick'), or the page's own in "Your turn" ('me'); and why it must
// work, with a tidy example, apart from the game's tables.
const titles = [
  'Step 1: the first table',
  'Step 2: the second table',
  'Step 3: the third table',
  'Why it always works',
];
export function stepTitle(k) {
  return titles[k];
}

export function step(k, pile, possible, voice) {
  if (voice === 'trick') {
    return [
      `You answered pile ${pile}: the trick kept these 9.`,
      `Of those 9, the 3 in pile ${pile}, the pile you answered, are left.`,
      `Of those 3, the one in pile ${pile}, the pile you answered, is the number the trick named: ` +
        `${possible[0]}.`,
    ][k];
  }
  if (voice === 'me') {
    return [
      `I answered pile ${pile}: my number is one of these 9.`,
      `Of those 9, the 3 in pile ${pile}, the pile I answered, are left.`,
      `Of those 3, the one in pile ${pile}, the pile I answered, is my number: ${possible[0]}.`,
    ][k];
  }
  return [
    `You answered pile ${pile}: your number is one of these 9.`,
    `Of those 9, the 3 in pile ${pile}, the pile you answered, are left.`,
    `Of those 3, the one in pile ${pile}, the pile you answered, is your number: ${possible[0]}.`,
  ][k];
}

// After a No, why the trick named another number: where the number the
// player gave (mine) was not in the pile answered, as the look back's
// tables say (mineIn against answered); or, with none given, that one
// answer missed.
export function missed(mine, tables) {
  if (!(mine >= 1 && mine <= 27)) {
    return (
      'One of your answers named a pile without your number, so the trick followed other ' +
      'numbers from there. Tell "Where was my number?" your number to see which answer it was.'
    );
  }
  const where = tables
    .map((shown, k) =>
      shown.mineIn === shown.answered
        ? ''
        : `at the ${ordinals[k]} question it was in pile ${shown.mineIn}, but the answer was ` +
          `pile ${shown.answered}`,
    )
    .filter(Boolean);
  return `Your number was ${mine}: ${where.join('; ')}. So the trick followed other numbers from there.`;
}

export const why = [
  'Each time you answer, the program picks up the pile you answered and deals it out first, so ' +
    'its 9 numbers go to the top three rows, 3 in each pile. Then, before it shows the next ' +
    'table, it shuffles the numbers inside each pile, so they seem to stand anywhere, but no ' +
    'number ever leaves its pile. (It may also swap whole piles: the 9 are still 3 in each ' +
    'pile.) So each answer keeps a third of the numbers still possible: 27 → 9 → 3 → 1.',
  'For older pupils: where a number stands in the pile picked up (row 1 to 9) decides its row ' +
    'after the deal: rows 1 to 3 go to row 1, rows 4 to 6 to row 2, rows 7 to 9 to row 3. The ' +
    'row is divided by 3, rounding up, so two deals take any row to row 1. Write the rows in ' +
    'base 3 with two digits, 00 to 22: each deal drops a digit.',
];

// The tidy example: a first table with the numbers in order (not this
// game's), and pile 2 dealt out first, 14 followed.
export const example = {
  caption: 'An example, not your game: pile 2 held 10 to 18, and is dealt out first',
  says:
    'You answer pile 2. The program deals pile 2 out first: 10, 11 and 12 go to row 1, 13, 14 ' +
    'and 15 to row 2, 16, 17 and 18 to row 3. So 14 goes to row 2 of pile 2, and the shuffle ' +
    'moves it up or down pile 2, never out of it.',
};

// "Your turn": the page thinks of a number, answers three times, and the
// player finds it: while the page plays its puzzle, each table's caption,
// and what the page says of a guess.
export const thinking = 'I am thinking of a number…';
export function turnCaption(k, pile) {
  return `The ${ordinals[k]} question: I answered pile ${pile}`;
}
export function turnSays(guessed, thought) {
  if (guessed === thought) {
    return `Yes! I thought of ${thought}. You found it, like a real magician.`;
  }
  if (!(guessed >= 1 && guessed <= 27)) {
    return 'My number is one of 1 to 27, in the tables above.';
  }
  return `Not ${guessed}: I thought of ${thought}. Here is how to find it.`;
}

// The worksheet: three puzzles for a class, and their answers.
export const sheet = {
  title: 'Be the magician: find my numbers',
  intro:
    'For each puzzle I thought of a number from 1 to 27 and answered three times, truly. ' +
    'Look at the piles I answered, and write my number in the box.',
  puzzle: (k) => `Puzzle ${k + 1}`,
  box: 'My number:',
  answers: 'Answers, puzzle by puzzle',
};

// The page's word for Yes, and for No, to "Is this your number?".
export const verdict = {
  yes: 'Ta-da! The piles never lie. Play again, and think of another number.',
  no:
    'Then one answer must have named another pile: that happens! ' +
    'Below is where your number was, and which answer missed it.',
};

// The class view's control, off and on.
export const board = ['Show to the class', 'Leave the class view'];
