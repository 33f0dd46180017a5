// SPDX-License-Identifier: MIT
// The page's wiring, and its script's entry: each event the page hears
// is told to the run (run.js), which decides what it does, and the page
// is drawn again (draw.js) from what the run's view says of that moment.
// The program comes from Emscripten's script, which stands before this
// one in the page and defines createPileTrick.
import * as runs from './run.js';
import * as programs from './program.js';
import * as drawings from './draw.js';

const page = drawings.elements(document);
// The run on the page, its drawing, and the timer that draws the piles
// anew when their rest ends.
let run = null;
let drawing = null;
let restTimer = 0;

// The run's moment drawn, from one reading of its view at the clock's
// now, and of its look back and its puzzle where the page shows them.
function draw() {
  const shown = runs.view(run, performance.now());
  const read = {
    back: shown.looking || shown.lesson >= 0 ? runs.lookBack(run) : null,
    puzzle: shown.turn ? runs.turnBack(run) : null,
    sheet: shown.sheet ? runs.sheetBack(run) : null,
  };
  drawings.draw(drawing, shown, read, {
    tapped(number, where) {
      runs.lookFor(run, number, where);
      draw();
    },
    guessed(number, where) {
      runs.guess(run, number, where);
      draw();
    },
  });
  clearTimeout(restTimer);
  if (shown.restUntil < Infinity) {
    restTimer = setTimeout(draw, shown.restUntil - performance.now());
  }
  return shown;
}

// The program waits for a line, or has ended: the page shows the
// moment, tells a screen reader what is new, and puts the focus where
// the player is.
function waited() {
  const shown = draw();
  drawings.announce(drawing, shown.announce);
  if (shown.speak) {
    drawings.speak(drawing, shown.speak, voices(), shown.voice);
  }
  drawings.focus(drawing, shown.focus);
}

// What the page keeps here across visits (its language, the sound),
// where the browser lets it: nothing, where it does not.
function kept(name) {
  try {
    return localStorage.getItem(`pile_trick.${name}`);
  } catch {
    return null;
  }
}
function keep(name, value) {
  try {
    localStorage.setItem(`pile_trick.${name}`, value);
  } catch {
    // A browser that keeps nothing for a page from disk, or none at all.
  }
}

// The browser's voices, for the page's words said aloud: none where it
// has no speech.
function voices() {
  return window.speechSynthesis ? speechSynthesis.getVoices() : [];
}

// The run told the browser's voices, from the first time the sound is
// on, and again whenever the browser tells them anew (some only after a
// while); not before, as a browser may take its time to wake its speech.
let listening = false;
function listen() {
  if (listening || !window.speechSynthesis) {
    return;
  }
  listening = true;
  const heard = () =>
    runs.voicesAre(
      run,
      voices().map((voice) => voice.lang),
    );
  heard();
  speechSynthesis.addEventListener('voiceschanged', () => {
    heard();
    draw();
  });
}

// A line for the program, its echo shown before the program reads it.
function type(text) {
  runs.send(run, text, (line) => drawings.echo(drawing, line));
}

// A pile answered, by how (as the run counts them).
function answerPile(pile, how) {
  type(runs.tap(run, pile, performance.now(), how));
  draw();
}

// What the class view's control, or Esc, asked of full screen; the view
// itself does not wait for the browser, which may refuse.
function askFullScreen(ask) {
  if (ask === 'enter' && page.root.requestFullscreen) {
    page.root.requestFullscreen().catch(() => {});
  } else if (ask === 'leave') {
    document.exitFullscreen().catch(() => runs.fullScreenLeft(run, false));
  }
  drawings.focus(drawing, draw().focus);
}

// A puzzle of the page's own: a run of the program that the page
// answers itself, as the run says, for the number it thought of, and at
// the second the run gave it; ended(), once played.  (A puzzle no longer
// on view is ended where it waits.)
function playPuzzle(puzzle, ended) {
  programs.start(window.createPileTrick, puzzle.run, {
    now: () => performance.now(),
    seconds: () => puzzle.seconds,
    wrote() {},
    waits() {
      setTimeout(() => {
        if (!runs.send(puzzle.run, runs.turnAnswer(run, puzzle))) {
          runs.endInput(puzzle.run);
        }
      });
    },
    ended,
    failed: draw,
  });
}

// The browser's clock, in the whole seconds the program counts.
const seconds = () => Math.floor(Date.now() / 1000);

// "Your turn": a puzzle, drawn once played.
function playTurn() {
  const puzzle = runs.startTurn(run, Math.random(), seconds());
  draw();
  page.turn.scrollIntoView();
  drawings.focus(drawing, 'turn');
  playPuzzle(puzzle, draw);
}

// "Print a worksheet": three puzzles, printed once all are played.
function printSheet() {
  const puzzles = runs.startSheet(run, [Math.random(), Math.random(), Math.random()], seconds());
  for (const puzzle of puzzles) {
    playPuzzle(puzzle, () => {
      const all = runs.puzzleEnded(run, puzzle);
      draw();
      if (all) {
        window.print();
      }
    });
  }
}

// One run of the program, where the browser can run it.
function start() {
  const first = !run;
  run = runs.create(run, matchMedia('(pointer: coarse)').matches);
  if (first) {
    runs.speakFirst(run, drawings.packed(page), {
      asked: new URLSearchParams(location.search).get('lang'),
      kept: kept('language'),
      wanted: navigator.languages || [navigator.language],
    });
    if (kept('sound') === 'on') {
      runs.soundOn(run, true);
      listen();
    }
  }
  drawing = drawings.begin(page);
  if (!runs.canStart(run, window)) {
    draw();
    return;
  }
  drawings.focus(drawing, draw().focus);
  // What this run's program writes goes to this run's screen, even once
  // Play again has started the next.
  const mine = drawing;
  programs.start(window.createPileTrick, run, {
    now: () => performance.now(),
    wrote(text, first) {
      if (first) {
        performance.mark('first-screen');
        setTimeout(() => drawings.offerLanguages(mine));
      }
      drawings.wrote(mine, text);
    },
    waits: waited,
    // Play again's next run starts once this one has ended.
    ended: (starts) => (starts ? start : waited)(),
    failed: draw,
  });
}

// --- what the player does ------------------------------------------------

page.typing.addEventListener('submit', (event) => {
  event.preventDefault();
  type(`${page.field.value}\n`);
  page.field.value = '';
});

// A click no pointer made (detail 0: a key's, a screen reader's) is
// counted by the run, which knows whether a key just brought it.
page.piles.forEach((button, pile) => {
  button.addEventListener('click', (event) => {
    answerPile(pile + 1, event.detail > 0 ? 'pointer' : 'click');
  });
});

// A tap on the table answers the pile whose column it is in, on a
// number or beside one (a child's finger misses), even past the
// screen's edge; not a tap on a control there.
document.addEventListener('click', (event) => {
  const control = event.target.closest && event.target.closest('button, input, summary, a, label');
  const pile = control ? 0 : drawings.pileTapped(drawing, event.clientX, event.clientY);
  if (pile) {
    answerPile(pile, 'pointer');
  }
});

page.finish.addEventListener('click', () => type(runs.finish(run)));

// Play again at the closing screen ends this run first, as Finish
// would, and the next starts once it has ended.
page.again.addEventListener('click', () => {
  const line = runs.again(run);
  if (line) {
    type(line);
  } else {
    start();
  }
});

// Shown to a class: full screen where the browser allows it, and a
// large layout in any case; the same control, or Esc, leaves it (Esc
// leaves full screen by itself, which then leaves the layout too).
page.board.addEventListener('click', () => {
  askFullScreen(runs.switchClass(run, !!document.fullscreenElement));
});
document.addEventListener('fullscreenchange', () => {
  if (!document.fullscreenElement) {
    runs.fullScreenLeft(run, true);
    draw();
  }
});

// Another language, at once, the run where it is, and the moment told
// a screen reader anew in it; kept for next time.
page.language.addEventListener('change', () => {
  if (runs.speakIn(run, page.language.value)) {
    keep('language', page.language.value);
  }
  drawings.announce(drawing, draw().announce);
});

// The sound on or off, kept for next time; turned on, it says what is on
// view at once.
page.sound.addEventListener('click', () => {
  const on = runs.switchSound(run);
  keep('sound', on ? 'on' : 'off');
  if (on) {
    listen();
  }
  const shown = draw();
  if (shown.aloud) {
    drawings.speak(drawing, shown.aloud, voices(), shown.voice);
  }
});

page.yes.addEventListener('click', () => {
  runs.verdict(run, true);
  draw();
});
page.no.addEventListener('click', () => {
  runs.verdict(run, false);
  draw();
  page.lookback.scrollIntoView();
});
page.look.addEventListener('click', () => {
  runs.lookFor(run);
  draw();
  page.lookback.scrollIntoView();
});
page.mine.addEventListener('submit', (event) => {
  event.preventDefault();
  runs.lookFor(run, page.mineNumber.value);
  draw();
});
page.teach.addEventListener('click', () => {
  const where = runs.teach(run);
  draw();
  page.lesson.scrollIntoView();
  drawings.focus(drawing, where);
});
page.turnStart.addEventListener('click', playTurn);
page.sheetStart.addEventListener('click', printSheet);
page.lessonSheet.addEventListener('click', printSheet);
window.addEventListener('afterprint', () => {
  runs.printed(run);
  draw();
});
page.lessonTurn.addEventListener('click', playTurn);
page.turnAgain.addEventListener('click', playTurn);
page.turnGuess.addEventListener('submit', (event) => {
  event.preventDefault();
  runs.guess(run, page.turnNumber.value);
  draw();
});
page.lessonBack.addEventListener('click', () => {
  runs.turnLesson(run, -1);
  draw();
});
page.lessonNext.addEventListener('click', () => {
  runs.turnLesson(run, 1);
  draw();
});

// A tap says a touch screen, a key a keyboard.  What a key does is the
// run's to say, from where it was pressed: the field, a pile, another
// control, or the page around them.
document.addEventListener(
  'pointerdown',
  (event) => {
    runs.input(run, event.pointerType);
  },
  true,
);
document.addEventListener(
  'keydown',
  (event) => {
    const target = event.target;
    const pile = page.piles.indexOf(target) + 1;
    let on = 'page';
    if (target === page.field) {
      on = 'field';
    } else if (pile) {
      on = 'pile';
    } else if (target.closest && target.closest('button, input, summary')) {
      on = 'control';
    }
    const press = { key: event.key, ctrl: event.ctrlKey, alt: event.altKey, meta: event.metaKey };
    const does = runs.key(run, press, on);
    if (does === 'answer') {
      // From the key itself, alike in every engine (one sends no click
      // for a key that another does).
      event.preventDefault();
      answerPile(pile, event.repeat ? 'repeat' : 'key');
    } else if (does === 'end') {
      event.preventDefault();
      type(page.field.value);
      page.field.value = '';
      runs.endInput(run);
      draw();
    } else if (does === 'leave') {
      askFullScreen(runs.toClass(run, false, !!document.fullscreenElement));
    } else if (does === 'field') {
      page.field.focus();
    }
  },
  true,
);

window.addEventListener('resize', () => drawings.refit(drawing, runs.view(run, performance.now())));
start();
