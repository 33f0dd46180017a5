// SPDX-License-Identifier: MIT
// Every word the page shows or says, each built here alone: the page's
// own (its buttons, labels and headings), the help line, what a screen
// reader is told of each screen, the terminal's tables and echoes, the
// look back, the lesson, the puzzles, and the page's answers to the
// player.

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

// The page's own words, each where the markup names it (data-word, or
// data-word-label for what a screen reader calls an element), and the
// page's title.  (The noscript line stays in the markup, for a browser
// that runs no script; the manual and the licence are English.)
export const page = {
  title: 'Pile Trick',
  loading: 'Loading…',
  pile1: 'Pile 1',
  pile2: 'Pile 2',
  pile3: 'Pile 3',
  typeIt: 'Or type it',
  isThisYours: 'Is this your number?',
  yes: 'Yes',
  no: 'No',
  finish: 'Finish',
  again: 'Play again',
  howDidIKnow: 'How did I know?',
  whereWasMine: 'Where was my number?',
  yourTurn: 'Your turn',
  printSheet: 'Print a worksheet',
  howToPlay: 'How to play',
  how1: 'Think of a number on the table, and keep it secret.',
  how2: 'Tap your number. The numbers move: tap it again, three times.',
  how3: 'Then the page names your number.',
  notMine: 'Not my number? Tap yours in a table, or type it',
  showMe: 'Show me',
  back: 'Back',
  next: 'Next',
  beTheMagician: 'Your turn: be the magician',
  turnIntro:
    'I thought of a number from 1 to 27 and answered three times, truly. Which number did I think of? Tap it in a table, or type it.',
  myNumberIs: 'My number is',
  isItThisOne: 'Is it this one?',
  anotherPuzzle: 'Another puzzle',
  licence: 'Licence',
  screenLabel: "The trick's screen",
  answerLabel: 'Answer',
  forTeachers: 'For teachers: the program’s manual, and how the trick works',
  teachers1:
    'A child plays by tapping the number itself in the table, or its pile’s button, three times. To show the trick to a class, press “Show to the class”: full screen where the browser allows, large in any case; Esc, or the same button, leaves it. Let the class play before you explain it.',
  teachers2:
    'Then, at the reveal, press “How did I know?”: the page explains that very game, step by step, from its own three tables and answers, and why it always works. On the board it shows one step at a time, with Next and Back. Print the page while it is open for the lesson on one page: the three tables, the piles answered shaded and the numbers still possible marked.',
  teachers3:
    'Then let the pupils be the magician: “Your turn” has the page think of a number and answer three times; a pupil finds the number in the one spot all three answered piles share, and taps it. “Print a worksheet” prints three such puzzles on one page, no two alike, for the class to solve on paper, with the answers on a second page for you.',
  copyOf: (version) => `This page is a copy of pile_trick ${version}, and comes with its licence:`,
};

// The class view's control, off and on.
export const board = ['Show to the class', 'Leave the class view'];
