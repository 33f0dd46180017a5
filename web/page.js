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
// now, and of its look back where the reveal shows it.
function draw() {
  const shown = runs.view(run, performance.now());
  const back = shown.looking || shown.lesson >= 0 ? runs.lookBack(run) : null;
  drawings.draw(drawing, shown, back, (number, where) => {
    runs.lookFor(run, number, where);
    draw();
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
  drawings.focus(drawing, shown.focus);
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

// One run of the program, where the browser can run it.
function start() {
  run = runs.create(run, matchMedia('(pointer: coarse)').matches);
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
  runs.teach(run);
  draw();
  page.lesson.scrollIntoView();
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
