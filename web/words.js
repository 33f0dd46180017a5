// SPDX-License-Identifier: MIT
// What the page says at each moment of a run, in words: the help line,
// what a screen reader is told of each screen, and the page's answers to
// the player.  Plain JavaScript, inlined into the page at build time
// before the run, and loaded by the tests in Node.
var pileTrickWords = (function () {
  'use strict';

  // The help line at the moment: what the screen on view (at) waits
  // for, once the run is over or not.  It says the same after an answer
  // that did not count, so that nothing moves for one.
  function help(at, over) {
    var closing = !!at && at.kind === 'closing';
    if (over) {
      return closing ? 'The trick is over. Play again for a new table, or see where your number was.'
        : 'The trick is over. Play again for a new table.';
    }
    if (!at) {
      return 'Loading…';
    }
    return closing ? 'To finish, press Finish, or type a number or a letter, then press Enter.'
      : 'Question ' + at.question + ' of 3: which pile holds your number? ' +
        'Tap it, or type 1, 2 or 3 and press Enter.';
  }

  // The word under the table for an answer that did not count, at the
  // screen on view; two short lines at most, in the room kept for it.
  function ignored(at) {
    return at.kind === 'closing' ? 'An empty line does not finish: type a letter, or press Finish.'
      : 'That did not count: only 1, 2 or 3, the pile of your number.';
  }

  // What a screen reader is told of the screen on view.
  function spoken(at) {
    if (!at) {
      return '';
    }
    if (at.kind === 'closing') {
      return 'An elephant with your number, ' + at.number + '. Is this your number?';
    }
    return at.table ? 'Question ' + at.question + ' of 3. ' + at.table.map(function (numbers, pile) {
      return 'Pile ' + (pile + 1) + ': ' + numbers.join(', ') + '.';
    }).join(' ') : '';
  }

  var ordinals = ['first', 'second', 'third'];

  // The look back's words: each table's caption (k counted from 0), what
  // the trick named, and the reply to the number the player says was
  // theirs (mine), given each table's pile answered and the pile that
  // held mine (mineIn).
  function caption(k, pile) {
    return 'The ' + ordinals[k] + ' question: you answered pile ' + pile;
  }
  function says(named, answered) {
    return 'The trick named ' + named + '. It was in every pile you answered: ' +
      answered.map(function (pile, k) { return 'pile ' + pile + ' at the ' + ordinals[k] + ' question'; })
        .join(', ') + '.';
  }
  function mineSays(named, mine, tables) {
    if (mine === named) {
      return 'Yes: ' + named + ' is the number the trick named.';
    }
    if (mine >= 1 && mine <= 27) {
      return 'So that is why: ' + tables.map(function (shown, k) {
        return shown.mineIn === shown.answered ? '' : 'at the ' + ordinals[k] + ' question your number, ' +
          mine + ', was in pile ' + shown.mineIn + ', but the answer was pile ' + shown.answered;
      }).filter(Boolean).join('; ') + '.';
    }
    return mine === undefined ? '' : 'Your number is one of 1 to 27, on the tables above.';
  }

  // Why the trick cannot start.
  function failed(why) {
    return 'The trick cannot start in this browser (' + why + '). Try another browser, or a newer one.';
  }

  // The lesson's words: each step's title (k from 0, the last why it must
  // work), what the step says of the pile answered and the numbers still
  // possible, and why it must work.
  var titles = ['Step 1: the first table', 'Step 2: the second table', 'Step 3: the third table',
                'Why it always works'];
  function stepTitle(k) {
    return titles[k];
  }
  function step(k, pile, possible) {
    return [
      'You answered pile ' + pile + ': your number is one of these 9.',
      'Of those 9, the 3 in pile ' + pile + ', the pile you answered, are left.',
      'Of those 3, the one in pile ' + pile + ', the pile you answered, is your number: ' + possible[0] + '.',
    ][k];
  }
  var why = [
    'Each time, the program picks up the pile you answered and deals it out first, so its 9 numbers fill ' +
    'the top three rows, 3 in every pile. Your next answer keeps a third of them: 27 → 9 → 3 → 1.',
    'For older pupils: each answer names one of 3 piles, so three answers can be given in 3 × 3 × 3 = 27 ' +
    'ways, as three digits in base 3, from 000 to 222, write 27 numbers: one way for each number.',
  ];

  return {
    help: help,
    stepTitle: stepTitle,
    step: step,
    why: why,
    ignored: ignored,
    failed: failed,
    caption: caption,
    says: says,
    mineSays: mineSays,
    spoken: spoken,
    // A tap too soon after a new table.
    calm: 'Not yet: look for your number in the new table, then tap its pile.',
    // The page's word for Yes, and for No, to "Is this your number?".
    verdict: { yes: 'Ta-da! The piles never lie. Play again, and think of another number.',
               no: 'Then one answer must have named another pile: that happens! ' +
                   'Below is where your number was, and which answer missed it.' },
    // The class view's control, off and on.
    board: ['Show to the class', 'Leave the class view'],
  };
})();
if (typeof module === 'object') {
  module.exports = pileTrickWords;
}
