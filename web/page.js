// SPDX-License-Identifier: MIT
// The page's wiring: the only part that knows the page's elements and
// listens to its events.  Each event is told to the run (web/run.js),
// and the page is drawn again from what the run's view says; the page
// keeps only what it drew.  Plain JavaScript, inlined into the page at
// build time, last.
(function () {
  'use strict';
  var runs = pileTrickRun;
  var terminal = pileTrickTerminal;
  var sizes = pileTrickFit;
  var looks = pileTrickLookBack;
  var lessons = pileTrickLesson;
  var byId = function (id) { return document.getElementById(id); };
  var root = document.documentElement;
  var screen = byId('screen');
  var field = byId('answer');
  var announce = byId('announce');
  var piles = [1, 2, 3].map(function (n) { return byId('pile' + n); });
  var finish = byId('finish');
  var again = byId('again');
  var look = byId('look');
  var reveal = byId('reveal');
  var board = byId('board');
  // The run on the page, and what was drawn of it: the terminal that
  // shows its screens, the Yeses jumped for, what the look back and the
  // lesson show, and the timer that draws the piles when their rest ends.
  var run = null;
  var term = null;
  var drawn = { cheers: 0, looking: '', lesson: '' };
  var restTimer = 0;
  var places = { play: byId('play'), controls: byId('controls'), answers: piles.concat([finish, again, field]), more: [byId('how')] };
  var described = { table: byId('piles-table'), piles: [1, 2, 3].map(function (n) { return byId('pile' + n + '-numbers'); }) };
  var lookPlaces = { tables: byId('tables'), says: byId('lookback-says'), reply: byId('mine-says'), home: byId('mine') };

  // --- the page, drawn from the run ----------------------------------------

  function fit() {
    sizes.fit(term, runs.view(run, performance.now()), places);
  }

  // Everything the run's moment shows.  Drawn again when the rest ends.
  function draw() {
    var shown = runs.view(run, performance.now());
    var resized = root.classList.contains('board') !== shown.board;
    root.classList.toggle('board', shown.board);
    // (A short window lays out a question and the closing screen apart.)
    byId('trick').dataset.screen = shown.screen ? shown.screen.kind : '';
    board.setAttribute('aria-pressed', String(shown.board));
    board.textContent = shown.boardLabel;
    // The screen is sized last, once everything around it is drawn.
    var turned = terminal.turnPage(term, shown.screen, shown.output) || resized;
    byId('help').textContent = shown.help;
    byId('help').classList.toggle('failed', shown.failed);
    byId('calm').textContent = shown.calm;
    terminal.describe(described, shown.screen);
    piles.forEach(function (button) {
      button.hidden = !shown.piles;
      button.disabled = shown.failed;
      if (shown.resting) {
        button.setAttribute('aria-disabled', 'true');
      } else {
        button.removeAttribute('aria-disabled');
      }
    });
    finish.hidden = !shown.finish;
    look.hidden = !shown.look;
    again.hidden = !shown.again;
    byId('teach').hidden = !shown.teach;
    // After Yes, calm: its word and the ways on, nothing else to answer.
    ['help', 'verdict-ask', 'typing'].forEach(function (id) { byId(id).hidden = shown.calmed; });
    reveal.hidden = shown.reveal === null;
    byId('reveal-number').textContent = shown.reveal === null ? '' : String(shown.reveal);
    byId('reveal-says').textContent = shown.verdict;
    // A new jump for each Yes: the class is taken away, and given again
    // once the browser has drawn the number without it.
    if (shown.cheers !== drawn.cheers) {
      reveal.classList.remove('cheer');
      if (shown.cheers > 0) {
        requestAnimationFrame(function () { reveal.classList.add('cheer'); });
      }
      drawn.cheers = shown.cheers;
    }
    byId('lookback').hidden = !shown.looking;
    if (shown.looking && shown.looking !== drawn.looking) {
      looks.draw(lookPlaces, runs.lookBack(run), function (number, where) {
        runs.lookFor(run, number, where);
        draw();
      });
    }
    drawn.looking = shown.looking;
    // The lesson, drawn anew when it opens or moves; on a board, one step.
    var lesson = shown.lesson < 0 ? '' : shown.lesson + ' ' + shown.board;
    byId('lesson').hidden = !lesson;
    if (lesson && lesson !== drawn.lesson) {
      lessons.draw(byId('steps'), runs.lookBack(run), shown.board ? shown.lesson : undefined);
      byId('lesson-back').disabled = shown.lesson === 0;
      byId('lesson-next').disabled = shown.lesson === 3;
    }
    drawn.lesson = lesson;
    field.disabled = !shown.typing;
    if (turned) {
      sizes.fit(term, shown, places);
    }
    if (shown.status !== null) {
      document.body.dataset.exitStatus = String(shown.status);
    } else {
      delete document.body.dataset.exitStatus;
    }
    clearTimeout(restTimer);
    if (shown.restUntil < Infinity) {
      restTimer = setTimeout(draw, shown.restUntil - performance.now());
    }
    return shown;
  }

  // The focus where the run's view says it belongs, without a scroll: the
  // screen stays where it is, the field may be out of view below, and a
  // key pressed still reaches it.  The piles keep it where it is.
  function focus(where) {
    var element = { field: field, again: again }[where];
    if (element) {
      element.focus({ preventScroll: true });
    }
  }

  // The program waits for a line, or has ended: the page shows the
  // moment, tells a screen reader what is new, and puts the focus where
  // the player is.
  function waited() {
    var shown = draw();
    announce.textContent = shown.announce;
    focus(shown.focus);
  }

  // A line for the program, shown as typed before the program reads it.
  function type(text) {
    if (text && runs.view(run, performance.now()).takes) {
      terminal.show(term, text, true);
      runs.send(run, text);
    }
  }

  // A pile answered, by how (as the run counts them).
  function answerPile(pile, how) {
    type(runs.tap(run, pile, performance.now(), how));
    draw();
  }

  // One run of the program.
  function start() {
    var r = runs.create(run, matchMedia('(pointer: coarse)').matches);
    var t = terminal.create(screen);
    run = r;
    term = t;
    drawn.looking = drawn.lesson = '';
    if (typeof WebAssembly !== 'object') {
      runs.failed(r, 'it has no WebAssembly');
      draw();
      return;
    }
    field.value = '';
    focus(draw().focus);
    pileTrickProgram.start(createPileTrick, r, {
      now: function () { return performance.now(); },
      wrote: function (text, first) {
        if (first) {
          performance.mark('first-screen');
        }
        terminal.show(t, text, false);
      },
      waits: waited,
      // Play again's next run starts once this one has ended.
      ended: function (next) { (next ? start : waited)(); },
      failed: draw,
    });
  }

  // --- what the player does ------------------------------------------------

  byId('typing').addEventListener('submit', function (event) {
    event.preventDefault();
    type(field.value + '\n');
    field.value = '';
  });
  // Ctrl+D ends the input, as at a terminal, after whatever was typed.
  field.addEventListener('keydown', function (event) {
    if (event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === 'd') {
      event.preventDefault();
      if (field.value !== '') {
        type(field.value);
        field.value = '';
      }
      runs.endInput(run);
      draw();
    }
  });
  // Enter and Space on a pile answer it from the key itself, alike in
  // every engine (one sends no click for a key that another does).  A
  // click no pointer made is counted by the run, which knows whether a
  // key just brought it.
  piles.forEach(function (button, pile) {
    button.addEventListener('click', function (event) {
      answerPile(pile + 1, event.detail > 0 ? 'pointer' : 'click');
    });
    button.addEventListener('keydown', function (event) {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        answerPile(pile + 1, event.repeat ? 'repeat' : 'key');
      }
    });
  });
  // A tap on the table answers the pile whose column it is in, on a
  // number or beside one (a child's finger misses), even past the
  // screen's edge; not a tap on a control there.
  document.addEventListener('click', function (event) {
    var control = event.target.closest && event.target.closest('button, input, summary, a, label');
    var pile = control ? 0 : terminal.pileTapped(term, event.clientX, event.clientY);
    if (pile) {
      answerPile(pile, 'pointer');
    }
  });
  finish.addEventListener('click', function () { type('q\n'); });
  // Shown to a class: full screen where the browser allows it, and a
  // large layout in any case; the same control, or Esc, leaves it (Esc
  // leaves full screen by itself, which then leaves the layout too).
  function showToClass(on) {
    var ask = runs.toClass(run, on, !!document.fullscreenElement);
    if (ask === 'enter' && root.requestFullscreen) {
      root.requestFullscreen().catch(function () {});
    } else if (ask === 'leave') {
      document.exitFullscreen().catch(function () { runs.fullScreenLeft(run, false); });
    }
    focus(draw().focus);
  }
  board.addEventListener('click', function () { showToClass(!runs.view(run, 0).board); });
  document.addEventListener('fullscreenchange', function () {
    if (!document.fullscreenElement) {
      runs.fullScreenLeft(run, true);
      draw();
    }
  });
  // Play again at the closing screen ends this run first, as Finish
  // would, and the next starts once it has ended.
  again.addEventListener('click', function () {
    var line = runs.again(run);
    if (line) {
      type(line);
    } else {
      start();
    }
  });
  byId('yes').addEventListener('click', function () {
    runs.verdict(run, true);
    draw();
  });
  byId('no').addEventListener('click', function () {
    runs.verdict(run, false);
    draw();
    byId('lookback').scrollIntoView();
  });
  look.addEventListener('click', function () {
    runs.lookFor(run);
    draw();
    byId('lookback').scrollIntoView();
  });
  byId('teach').addEventListener('click', function () {
    runs.teach(run, 0);
    draw();
    byId('lesson').scrollIntoView();
  });
  [['lesson-back', -1], ['lesson-next', 1]].forEach(function (move) {
    byId(move[0]).addEventListener('click', function () {
      runs.teach(run, runs.view(run, 0).lesson + move[1]);
      draw();
    });
  });
  byId('mine').addEventListener('submit', function (event) {
    event.preventDefault();
    runs.lookFor(run, byId('mine-number').value);
    draw();
  });
  // A tap says a touch screen, a key a keyboard: a key pressed anywhere
  // (not on a control, where Enter and Space press it) goes to the field.
  document.addEventListener('pointerdown', function (event) { runs.input(run, event.pointerType); }, true);
  document.addEventListener('keydown', function (event) {
    runs.input(run, 'key');
    var target = event.target;
    var control = target instanceof HTMLInputElement || target instanceof HTMLButtonElement ||
      target.tagName === 'SUMMARY';
    if (event.key === 'Escape' && runs.view(run, 0).board) {
      showToClass(false);
    } else if (!control && event.key.length === 1 && !event.ctrlKey && !event.metaKey &&
               runs.view(run, 0).typing) {
      field.focus();
    }
  }, true);
  window.addEventListener('resize', fit);
  start();
})();
