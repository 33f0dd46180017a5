// SPDX-License-Identifier: MIT
// One run of the program, as the page knows it: what the program wrote,
// what waits for it to read, and where the player is.  The state is
// changed only here, by the program (wrote, asks, ended) and by the
// player (send, tap, endInput); the page draws what view and lookBack
// say of it, and keeps nothing of its own.  Plain JavaScript, inlined
// into the page at build time after the reader, and loaded by the tests
// in Node.
var pileTrickRun = (function () {
  'use strict';
  var screens = typeof pileTrickScreens === 'object' ? pileTrickScreens : require('./screens.js');
  // A tap counts once the new table has been on view this long: one
  // sooner is left over from the last question (a double tap, a slow
  // one), and is taken as such.  A key pressed is meant, and counts.
  var restMs = 1000;
  var encoder = new TextEncoder();
  var ordinals = ['first', 'second', 'third'];

  function create() {
    return {
      // What the program wrote, read as its screens; its exit status.
      output: '', read: [], status: null,
      // What waits for it to read: the lines sent, with a position in the
      // first; and whether the input has ended.
      lines: [], at: 0, ended: false,
      // The program's read while it waits: the hand to give to, and room.
      give: null, room: 0,
      // Whether a line was given since the last wait, how much output that
      // wait had seen, and what the last wait followed: new output, or an
      // answer that showed nothing new (one that did not count).
      given: false, seen: 0, fresh: false, ignored: false,
      // Until when a tap does not count; whether one was refused; whether
      // the last answer came by a key; whether Play again waits for the end.
      restUntil: Infinity, calm: false, byKey: false, restart: false,
      // The player's word on the number named ('yes' or 'no'), and the
      // look back they asked for: whether, the number they say is theirs,
      // and where in the tables they tapped it.
      verdict: '', looking: false, mine: undefined, tapped: null,
    };
  }

  function latest(run) {
    return run.read[run.read.length - 1] || null;
  }

  function wrote(run, text) {
    run.output += text;
    run.read = screens.read(run.output);
  }

  // Gives the program's read what waits, if it waits: at most its room,
  // once; the program then runs on, and its next read comes back here.
  function handOver(run) {
    if (!run.give || (run.lines.length === 0 && !run.ended)) {
      return;
    }
    var give = run.give;
    run.give = null;
    if (run.lines.length === 0) {
      give(null);
      return;
    }
    var line = run.lines[0];
    var bytes = line.subarray(run.at, Math.min(line.length, run.at + run.room));
    run.at += bytes.length;
    if (run.at === line.length) {
      run.lines.shift();
      run.at = 0;
    }
    run.given = true;
    give(bytes);
  }

  // The program reads, at the clock's now: what waits is given at once;
  // else it waits, and the wait says whether the last line counted.  A new
  // table rests the taps afresh; the same one, after an answer that did
  // not count, does not.
  function asks(run, room, give, now) {
    run.give = give;
    run.room = room;
    handOver(run);
    if (!run.give) {
      return;
    }
    run.fresh = run.output.length > run.seen;
    run.ignored = !run.fresh && run.given;
    run.seen = run.output.length;
    run.given = false;
    var at = latest(run);
    run.restUntil = run.fresh && at && at.kind === 'question' ? now + restMs : now;
    if (run.fresh) {
      run.calm = false;
    }
  }

  // Whether the run takes more input: not once it has ended, nor after
  // the end of input.
  function takes(run) {
    return run.status === null && !run.ended;
  }

  // A line the player sent, Enter's newline included.  Nothing sent is no
  // line: a read given nothing would be the end of input.
  function send(run, text) {
    if (text && takes(run)) {
      run.lines.push(encoder.encode(text));
      handOver(run);
    }
  }

  function endInput(run) {
    if (run.status === null) {
      run.ended = true;
      handOver(run);
    }
  }

  // A pile answered at a question, by a tap or click, or by a key: the
  // line that answers it, to be sent as any other, or '' if it does not
  // count.  A tap while the piles rest is left over from the last one.
  function tap(run, pile, now, byKey) {
    var at = latest(run);
    if (!takes(run) || !at || at.kind !== 'question') {
      return '';
    }
    if (!byKey && now < run.restUntil) {
      run.calm = true;
      return '';
    }
    run.calm = false;
    run.restUntil = Infinity;
    run.byKey = byKey;
    return pile + '\n';
  }

  // Yes or No to "Is this your number?"; No leads to the look back.
  function verdict(run, yes) {
    run.verdict = yes ? 'yes' : 'no';
    if (!yes) {
      lookFor(run);
    }
  }

  // The look back asked for, with the number the player says is theirs
  // (typed, or tapped at: its table, row and pile, each from 0), if any.
  function lookFor(run, mine, tapped) {
    run.looking = true;
    run.mine = mine;
    run.tapped = tapped || null;
  }

  function ended(run, status) {
    run.status = status;
    run.give = null;
  }

  // What the page shows of the run at the clock's now: the screen on view,
  // the help line and the calm word, what a screen reader is told, the
  // controls offered, whether the piles rest, the number named and what
  // its Yes or No said, and whether the look back is on view.
  function view(run, now) {
    var at = latest(run);
    var over = run.status !== null;
    var closing = !!at && at.kind === 'closing';
    var help;
    if (over) {
      help = closing ? 'The trick is over. Play again for a new table, or see where your number was.'
        : 'The trick is over. Play again for a new table.';
    } else if (!at) {
      help = 'Loading…';
    } else if (closing) {
      help = run.ignored
        ? 'An empty line does not finish: type a number or a letter, then press Enter, or press Finish.'
        : 'To finish, press Finish, or type a number or a letter, then press Enter.';
    } else {
      help = run.ignored
        ? 'That answer did not count: only 1, 2 or 3 does, the pile that holds your number. ' +
          'Question ' + at.question + ' of 3.'
        : 'Question ' + at.question + ' of 3: which pile holds your number? ' +
          'Tap it, or type 1, 2 or 3 and press Enter.';
    }
    var spoken = !at ? '' : closing ? 'An elephant with your number, ' + at.number + '.'
      : at.table ? 'Question ' + at.question + ' of 3. ' + at.table.map(function (numbers, pile) {
        return 'Pile ' + (pile + 1) + ': ' + numbers.join(', ') + '.';
      }).join(' ') : '';
    return {
      screen: at, help: help, spoken: spoken,
      calm: run.calm ? 'Not yet: look for your number in the new table, then tap its pile.' : '',
      resting: !over && now < run.restUntil,
      piles: !over && !closing, finish: !over && closing, look: closing, again: over || closing,
      reveal: closing ? at.number : null,
      verdict: { yes: 'Ta-da! The piles never lie. Play again, and think of another number.',
                 no: 'Then one answer must have named another pile: that happens! ' +
                     'Below is where your number was, and which answer missed it.' }[run.verdict] || '',
      looking: run.looking,
    };
  }

  // Where the number was: the three tables answered, in each the pile that
  // holds the named number, which is the pile answered (the trick names
  // the one number all three answers share); and, for the number the
  // player says was theirs, at which questions its pile was not the one
  // answered.
  function lookBack(run) {
    var mine = run.mine;
    var named = latest(run).number;
    var answered = screens.answered(run.read);
    var tables = run.read.slice(0, -1).map(function (shown, k) {
      return { table: shown.table, answered: answered[k],
               caption: 'The ' + ordinals[k] + ' question: you answered pile ' + answered[k] };
    });
    var says = 'The trick named ' + named + '. It was in every pile you answered: ' +
      answered.map(function (pile, k) { return 'pile ' + pile + ' at the ' + ordinals[k] + ' question'; })
        .join(', ') + '.';
    var mineSays = '';
    if (mine === named) {
      mineSays = 'Yes: ' + named + ' is the number the trick named.';
    } else if (mine >= 1 && mine <= 27) {
      mineSays = 'So that is why: ' + tables.map(function (shown, k) {
        var was = screens.pileOf(shown.table, mine);
        return was === shown.answered ? '' : 'at the ' + ordinals[k] + ' question your number, ' + mine +
          ', was in pile ' + was + ', but the answer was pile ' + shown.answered;
      }).filter(Boolean).join('; ') + '.';
    } else if (mine !== undefined) {
      mineSays = 'Your number is one of 1 to 27, on the tables above.';
    }
    return { named: named, mine: mine, tapped: run.tapped, tables: tables, says: says, mineSays: mineSays };
  }

  return { create: create, wrote: wrote, asks: asks, takes: takes, send: send, endInput: endInput, tap: tap,
           verdict: verdict, lookFor: lookFor, ended: ended, view: view, lookBack: lookBack };
})();
if (typeof module === 'object') {
  module.exports = pileTrickRun;
}
