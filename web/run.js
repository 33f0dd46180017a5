// SPDX-License-Identifier: MIT
// One run of the program, as the page knows it: what the program wrote,
// what waits for it to read, and where the player is.  The state is
// changed only here, by the program (wrote, asks, ended, failed), the
// player (send, tap, endInput, input, again, verdict, lookFor, teach,
// toClass) and the browser (fullScreenLeft); the page draws what view
// and lookBack say of it, and keeps nothing of its own but what it drew.  Plain JavaScript, inlined into the page at
// build time after the reader, and loaded by the tests in Node.
var pileTrickRun = (function () {
  'use strict';
  var screens = typeof pileTrickScreens === 'object' ? pileTrickScreens : require('./screens.js');
  var words = typeof pileTrickWords === 'object' ? pileTrickWords : require('./words.js');
  // A tap counts once the new table has been on view this long: one
  // sooner is left over from the last question (a double tap, a slow one).
  var restMs = 1000;
  // A click no pointer made, this soon after a key answered a pile, is
  // the click that key brings in some engines: the same answer.
  var keyClickMs = 500;
  var encoder = new TextEncoder();

  // A fresh run, keeping the player's own from the last (the class view,
  // touch); for the first, whether the screen is a touch screen.
  function create(last, touchScreen) {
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
      // the last answer came by a key, and when; whether Play again waits
      // for this run to end.
      restUntil: Infinity, calm: false, byKey: false, keyAt: -Infinity, restart: false,
      // The player's word on the number named ('yes' or 'no'), and how
      // many Yeses (each a jump); the look back they asked for: whether,
      // the number they say is theirs, and where they tapped it; the
      // lesson's step on view (-1: closed).
      verdict: '', cheers: 0, looking: false, mine: undefined, tapped: null, lesson: -1,
      // The player's own: the class view, whether the page waits for the
      // browser to leave full screen, and whether they play by touch; and
      // why the program could not start, if it could not.
      board: !!last && last.board, leaving: !!last && last.leaving, touch: last ? last.touch : !!touchScreen,
      failure: '',
    };
  }

  function latest(run) {
    return run.read[run.read.length - 1] || null;
  }

  // What the program wrote; whether it is the first it wrote.
  function wrote(run, text) {
    var first = run.output === '';
    run.output += text;
    run.read = screens.read(run.output);
    return first;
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
  // not count, does not.  Whether the program now waits for the player.
  function asks(run, room, give, now) {
    run.give = give;
    run.room = room;
    handOver(run);
    if (!run.give) {
      return false;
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
    return true;
  }

  // Whether the run takes more input: not after its end, or input's.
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

  // A pile answered at the clock's now, by how: 'pointer' (a tap, a
  // click), 'key' (Enter or Space on it), 'repeat' (that key held) or
  // 'click' (no pointer's: a key's, a screen reader's).  The line that
  // answers it, or '' if it does not count: a tap while the piles rest is
  // left over from the last one, a held key answers once, a key's click
  // is that key's answer.
  function tap(run, pile, now, how) {
    var at = latest(run);
    if (!takes(run) || !at || at.kind !== 'question' || how === 'repeat' ||
        (how === 'click' && now - run.keyAt < keyClickMs)) {
      return '';
    }
    var byKey = how !== 'pointer';
    if (!byKey && now < run.restUntil) {
      run.calm = true;
      return '';
    }
    run.calm = false;
    run.restUntil = Infinity;
    run.byKey = byKey;
    if (how === 'key') {
      run.keyAt = now;
    }
    return pile + '\n';
  }

  // How the player last reached the page: 'touch' or 'pen' (where only a
  // tap on the field may raise its keyboard), 'mouse' or 'key'.
  function input(run, by) {
    run.touch = by === 'touch' || by === 'pen';
  }

  // Play again: the line that ends this run first, as Finish would, or ''
  // where it has ended, and the next may start now.
  function again(run) {
    if (!takes(run)) {
      return '';
    }
    run.restart = true;
    return 'q\n';
  }

  // "How did I know?" opens the lesson at step (0 to 3, the last why it
  // must work), and Next or Back moves in it.
  function teach(run, step) {
    run.lesson = Math.min(3, Math.max(0, step));
  }

  // Yes or No to "Is this your number?"; No leads to the look back.
  function verdict(run, yes) {
    run.verdict = yes ? 'yes' : 'no';
    if (yes) {
      run.cheers++;
    } else {
      lookFor(run);
    }
  }

  // The look back asked for, with the number the player says is theirs:
  // typed (text: only digits are a number, anything else is none of the
  // 27), or tapped at (its table, row and pile, each from 0), or, if not
  // given, the one they said before.
  function lookFor(run, mine, tapped) {
    if (typeof mine === 'string') {
      mine = /^[0-9]+$/.test(mine.trim()) ? Number(mine.trim()) : 0;
    }
    run.looking = true;
    run.mine = mine === undefined ? run.mine : mine;
    run.tapped = tapped || null;
  }

  // The class view turned on or off, with whether the page is in full
  // screen now: what to ask of full screen, 'enter', 'leave' or ''.  The
  // view does not wait for it: a browser may refuse full screen.
  function toClass(run, on, fullScreen) {
    run.board = on;
    if (on) {
      // Entering it brings the focus to the game, where a key answers.
      run.byKey = false;
      return fullScreen ? '' : 'enter';
    }
    if (fullScreen) {
      run.leaving = true;
      return 'leave';
    }
    return '';
  }

  // The browser left full screen (left = true), or refused to leave it:
  // left by the player (Esc, in some engines), it leaves the class view;
  // left because the view was, it is no news, however late it comes.
  function fullScreenLeft(run, left) {
    if (run.leaving || !left) {
      run.leaving = false;
    } else {
      run.board = false;
    }
  }

  // The program could not start in this browser, for why.
  function failed(run, why) {
    run.failure = why;
  }

  // The program ended with status.  Whether the next run starts at once,
  // as Play again asked.
  function ended(run, status) {
    run.status = status;
    run.give = null;
    return run.restart;
  }

  // Everything the page shows of the run at the clock's now: the screen,
  // the words, what is announced, the controls and the piles' rest, the
  // focus, the reveal, the look back and the lesson, the class view.
  function view(run, now) {
    var at = latest(run);
    var over = run.status !== null;
    var closing = !!at && at.kind === 'closing';
    var help = run.failure ? words.failed(run.failure) : words.help(at, over);
    var resting = !over && !run.failure && now < run.restUntil;
    var piles = !over && !closing;
    return {
      screen: at, output: run.output, help: help, spoken: words.spoken(at),
      // A new screen is announced with its help, anything else with the
      // help alone (the calm word speaks for itself).
      announce: run.fresh && !over ? words.spoken(at) + ' ' + help : help,
      // A tap refused while the piles rest is told until they no longer
      // do; an answer that did not count, until the next.
      calm: run.calm && resting ? words.calm : run.ignored && !over ? words.ignored(at) : '',
      resting: resting, restUntil: resting ? run.restUntil : Infinity,
      piles: piles, finish: !over && closing, look: closing && run.verdict !== 'yes', again: over || closing,
      typing: !over && !run.failure, takes: takes(run), failed: !!run.failure, status: over ? run.status : null,
      // At the end, Play again; after a key on a pile, the piles; else the
      // field, but not on a touch screen, where it would raise a keyboard.
      focus: over ? 'again' : run.byKey && piles ? 'piles' : run.touch ? '' : 'field',
      reveal: closing ? at.number : null, cheers: run.verdict === 'yes' ? run.cheers : 0,
      // After Yes, calm: its word, and the three ways on; the lesson.
      calmed: closing && run.verdict === 'yes', teach: closing && !!run.verdict, lesson: run.lesson,
      verdict: words.verdict[run.verdict] || '',
      looking: run.looking ? JSON.stringify([run.mine, run.tapped]) : '',
      board: run.board, boardLabel: words.board[run.board ? 1 : 0],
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
      return { table: shown.table, answered: answered[k], caption: words.caption(k, answered[k]),
               mineIn: mine >= 1 && mine <= 27 ? screens.pileOf(shown.table, mine) : 0 };
    });
    return { named: named, mine: mine, tapped: run.tapped, tables: tables, says: words.says(named, answered),
             mineSays: words.mineSays(named, mine, tables) };
  }

  return { create: create, wrote: wrote, asks: asks, takes: takes, send: send, endInput: endInput, tap: tap,
           input: input, again: again, teach: teach, verdict: verdict, lookFor: lookFor, toClass: toClass,
           fullScreenLeft: fullScreenLeft, failed: failed, ended: ended, view: view, lookBack: lookBack };
})();
if (typeof module === 'object') {
  module.exports = pileTrickRun;
}
