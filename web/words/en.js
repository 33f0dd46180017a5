// SPDX-License-Identifier: MIT
// The page's words in English, the language every other one holds all
// of: each a text with its blanks in braces ({pile}), filled in by
// words.js; a list where the page picks one by its place; and, where a
// count decides the form, one text for each plural category the
// language has (Intl.PluralRules), 'other' always among them.
export default {
  // A question's name; a pile's, as a table's column header.
  question: 'Question {question} of 3',
  pile: 'Pile {pile}',
  pileAnswered: 'Pile {pile}, answered',

  // The help line: what the screen on view waits for, or that the run is
  // over.
  helpQuestion:
    '{question}: which pile holds your number? Tap it, or type 1, 2 or 3 and press Enter.',
  helpClosing: 'To finish, press Finish, or type a number or a letter, then press Enter.',
  over: 'The trick is over. Play again for a new table.',
  overClosing: 'The trick is over. Play again for a new table, or see where your number was.',

  // The word under the table for an answer that did not count, and for a
  // tap too soon after a new table.
  ignoredQuestion: 'That did not count: only 1, 2 or 3, the pile of your number.',
  ignoredClosing: 'An empty line does not finish: type a letter, or press Finish.',
  tooSoon: 'Not yet: look for your number in the new table, then tap its pile.',

  // What a screen reader is told of a question (its piles, one after
  // another), and of the closing screen.
  spokenQuestion: '{question}. {piles}',
  spokenPile: 'Pile {pile}: {numbers}.',
  spokenClosing: 'An elephant with your number, {number}. Is this your number?',

  // A long line's echo: its start, its end, and its length.
  longEcho: '{start} … {end} ({length})',
  characters: { one: '{count} character', other: '{count} characters' },

  // How the words join a list of numbers, and of places.
  comma: ', ',
  semicolon: '; ',

  // The look back: each table's caption, what the trick named, and the
  // reply to the number the player says was theirs.
  ordinals: ['first', 'second', 'third'],
  caption: 'The {ordinal} question: you answered pile {pile}',
  says: 'The trick named {named}. It was in every pile you answered: {where}.',
  saysWhere: 'pile {pile} at the {ordinal} question',
  mineYes: 'Yes: {named} is the number the trick named.',
  mineMissed: 'So that is why: {where}.',
  mineWhere:
    'at the {ordinal} question your number, {mine}, was in pile {pile}, but the answer was pile {answered}',
  mineNone: 'Your number is one of 1 to 27, on the tables above.',

  // Why the trick cannot start.
  noWebAssembly: 'it has no WebAssembly',
  failed: 'The trick cannot start in this browser ({why}). Try another browser, or a newer one.',

  // The lesson: each step's title, the last why it must work; what each
  // step says in each voice: the player's number ('you'), the trick's
  // after a No ('trick'), the page's own in "Your turn" ('me').
  titles: [
    'Step 1: the first table',
    'Step 2: the second table',
    'Step 3: the third table',
    'Why it always works',
  ],
  steps: {
    you: [
      'You answered pile {pile}: your number is one of these 9.',
      'Of those 9, the 3 in pile {pile}, the pile you answered, are left.',
      'Of those 3, the one in pile {pile}, the pile you answered, is your number: {number}.',
    ],
    trick: [
      'You answered pile {pile}: the trick kept these 9.',
      'Of those 9, the 3 in pile {pile}, the pile you answered, are left.',
      'Of those 3, the one in pile {pile}, the pile you answered, is the number the trick named: {number}.',
    ],
    me: [
      'I answered pile {pile}: my number is one of these 9.',
      'Of those 9, the 3 in pile {pile}, the pile I answered, are left.',
      'Of those 3, the one in pile {pile}, the pile I answered, is my number: {number}.',
    ],
  },
  // After a No: where the player's number was not in the pile answered,
  // or, with no number given, that one answer missed.
  missed: 'Your number was {mine}: {where}. So the trick followed other numbers from there.',
  missedWhere:
    'at the {ordinal} question it was in pile {pile}, but the answer was pile {answered}',
  missedNone:
    'One of your answers named a pile without your number, so the trick followed other ' +
    'numbers from there. Tell "Where was my number?" your number to see which answer it was.',
  why: [
    'Each time you answer, the program picks up the pile you answered and deals it out first, so ' +
      'its 9 numbers go to the top three rows, 3 in each pile. Then, before it shows the next ' +
      'table, it shuffles the numbers inside each pile, so they seem to stand anywhere, but no ' +
      'number ever leaves its pile. (It may also swap whole piles: the 9 are still 3 in each ' +
      'pile.) So each answer keeps a third of the numbers still possible: 27 → 9 → 3 → 1.',
    'For older pupils: where a number stands in the pile picked up (row 1 to 9) decides its row ' +
      'after the deal: rows 1 to 3 go to row 1, rows 4 to 6 to row 2, rows 7 to 9 to row 3. The ' +
      'row is divided by 3, rounding up, so two deals take any row to row 1. Write the rows in ' +
      'base 3 with two digits, 00 to 22: each deal drops a digit.',
  ],
  // The tidy example: a table with the numbers in order, not this game's.
  exampleCaption: 'An example, not your game: pile 2 held 10 to 18, and is dealt out first',
  exampleSays:
    'You answer pile 2. The program deals pile 2 out first: 10, 11 and 12 go to row 1, 13, 14 ' +
    'and 15 to row 2, 16, 17 and 18 to row 3. So 14 goes to row 2 of pile 2, and the shuffle ' +
    'moves it up or down pile 2, never out of it.',

  // "Your turn": while the page plays, each table's caption, and what the
  // page says of a guess.
  thinking: 'I am thinking of a number…',
  turnCaption: 'The {ordinal} question: I answered pile {pile}',
  turnYes: 'Yes! I thought of {number}. You found it, like a real magician.',
  turnNo: 'Not {guess}: I thought of {number}. Here is how to find it.',
  turnNone: 'My number is one of 1 to 27, in the tables above.',

  // The worksheet: three puzzles for a class, and their answers.
  sheetTitle: 'Be the magician: find my numbers',
  sheetIntro:
    'For each puzzle I thought of a number from 1 to 27 and answered three times, truly. ' +
    'Look at the piles I answered, and write my number in the box.',
  sheetPuzzle: 'Puzzle {puzzle}',
  sheetBox: 'My number:',
  sheetAnswers: 'Answers, puzzle by puzzle',

  // The page's word for Yes, and for No, to "Is this your number?".
  verdictYes: 'Ta-da! The piles never lie. Play again, and think of another number.',
  verdictNo:
    'Then one answer must have named another pile: that happens! ' +
    'Below is where your number was, and which answer missed it.',

  // The class view's control, off and on.
  board: ['Show to the class', 'Leave the class view'],

  // The sound: its control, off and on; why it says nothing where the
  // browser has no voice for the language; and what it says aloud.
  sound: ['Sound: off', 'Sound: on'],
  noVoice: 'This browser has no voice for English, so the page stays silent.',
  sayQuestion: '{question}. Which pile holds your number?',
  sayReveal: 'Your number is {number}!',

  // The page's own words, each where the markup names it (data-word, or
  // data-word-label for what a screen reader calls an element).
  page: {
    title: 'Pile Trick',
    loading: 'Loading…',
    language: 'Language',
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
    teachers4:
      'The page speaks English, Spanish, French, German, Italian, Portuguese, Arabic, Hindi and Chinese: it starts in the browser’s language, and the Language list changes it at once, even mid-game. Turn the sound on to hear each question and the number said aloud. To open it in one language, add ?lang= and its code to the page’s address: ?lang=fr for French. The manual below is in English.',
    copyOf: 'This page is a copy of pile_trick {version}, and comes with its licence:',
  },
};
