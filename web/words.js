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
// possible, and why it must work.
const titles = [
  'Step 1: the first table',
  'Step 2: the second table',
  'Step 3: the third table',
  'Why it always works',
];
export function stepTitle(k) {
  return titles[k];
}

export function step(k, pile, possible) {
  return [
    `You answered pile ${pile}: your number is one of these 9.`,
    `Of those 9, the 3 in pile ${pile}, the pile you answered, are left.`,
    `Of those 3, the one in pile ${pile}, the pile you answered, is your number: ${possible[0]}.`,
  ][k];
}

export const why = [
  'Each time, the program picks up the pile you answered and deals it out first, so its 9 numbers ' +
    'fill the top three rows, 3 in every pile. Your next answer keeps a third of them: ' +
    '27 → 9 → 3 → 1.',
  'For older pupils: each answer names one of 3 piles, so three answers can be given in ' +
    '3 × 3 × 3 = 27 ways, as three digits in base 3, from 000 to 222, write 27 numbers: ' +
    'one way for each number.',
];

// The page's word for Yes, and for No, to "Is this your number?".
export const verdict = {
  yes: 'Ta-da! The piles never lie. Play again, and think of another number.',
  no:
    'Then one answer must have named another pile: that happens! ' +
    'Below is where your number was, and which answer missed it.',
};

// The class view's control, off and on.
export const board = ['Show to the class', 'Leave the class view'];
