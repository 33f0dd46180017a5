// SPDX-License-Identifier: MIT
// The page drawn from what the run's view says of a moment: what every
// element shows, which is hidden and which has the focus.  It keeps
// only what it drew, so that a part is drawn anew only when it changed;
// it decides nothing of the run.  (The wiring only empties the field
// once its line is sent, and scrolls to what a button opened.)
import * as terminal from './terminal.js';
import * as fit from './fit.js';
import * as looks from './lookback.js';
import * as lessons from './lesson.js';
import * as turns from './turn.js';
import * as words from './words.js';

// The page's elements, found once.
export function elements(document) {
  const byId = (id) => document.getElementById(id);
  const piles = [1, 2, 3].map((n) => byId(`pile${n}`));
  return {
    document,
    root: document.documentElement,
    trick: byId('trick'),
    screen: byId('screen'),
    help: byId('help'),
    note: byId('note'),
    announce: byId('announce'),
    piles,
    finish: byId('finish'),
    again: byId('again'),
    teach: byId('teach'),
    look: byId('look'),
    typing: byId('typing'),
    field: byId('answer'),
    reveal: byId('reveal'),
    revealNumber: byId('reveal-number'),
    revealSays: byId('reveal-says'),
    verdictAsk: byId('verdict-ask'),
    yes: byId('yes'),
    no: byId('no'),
    board: byId('board'),
    language: byId('language'),
    languages: byId('languages'),
    sound: byId('sound'),
    soundNote: byId('sound-note'),
    lookback: byId('lookback'),
    mine: byId('mine'),
    mineNumber: byId('mine-number'),
    lesson: byId('lesson'),
    steps: byId('steps'),
    lessonBack: byId('lesson-back'),
    lessonNext: byId('lesson-next'),
    lessonTurn: byId('lesson-turn'),
    turnStart: byId('turn-start'),
    sheetStart: byId('sheet-start'),
    lessonSheet: byId('lesson-sheet'),
    sheet: byId('sheet'),
    turn: byId('turn'),
    turnNumber: byId('turn-number'),
    turnGuess: byId('turn-guess'),
    turnAgain: byId('turn-again'),
    // "Your turn"'s tables, what the page says, the steps, and the form
    // for a guess typed.
    turnPlaces: {
      tables: byId('turn-tables'),
      says: byId('turn-says'),
      steps: byId('turn-steps'),
      form: byId('turn-guess'),
    },
    // What a screen reader has of a question: its table, and each pile
    // button's numbers.
    described: {
      table: byId('piles-table'),
      piles: [1, 2, 3].map((n) => byId(`pile${n}-numbers`)),
    },
    // Where the screen is sized: its section, the controls beside or
    // below it, the answers that must stay in view, and how to play.
    places: {
      play: byId('play'),
      controls: byId('controls'),
      answers: [...piles, byId('finish'), byId('again'), byId('answer')],
      more: [byId('how')],
    },
    // The look back's tables, what it says, the reply to the player's
    // number, and where that reply stands when no table was tapped.
    lookPlaces: {
      tables: byId('tables'),
      says: byId('lookback-says'),
      reply: byId('mine-says'),
      home: byId('mine'),
    },
  };
}

// The languages the page holds, packed, as its markup has them.
export function packed(page) {
  return JSON.parse(page.languages.textContent);
}

// The page's own words in the language of say, where the markup names
// them: the text of each element that has data-word, what a screen
// reader calls each that has data-word-label, and the page's title; the
// page marked with its language and the way it reads, and that language
// chosen in the list of them.
function drawWords(page, say) {
  const document = page.document;
  for (const element of document.querySelectorAll('[data-word]')) {
    const word = element.dataset.word;
    element.textContent = word === 'copyOf' ? say.copyOf(element.dataset.version) : say.page[word];
  }
  for (const element of document.querySelectorAll('[data-word-label]')) {
    element.setAttribute('aria-label', say.page[element.dataset.wordLabel]);
  }
  document.title = say.page.title;
  page.root.lang = say.tag;
  page.root.dir = say.dir;
  drawLanguages(page, say.code, page.language.options.length > 1);
}

// The list of languages, each named in itself, the one of code chosen:
// all of them, or, until they are offered, that one alone, so that the
// first screen waits for no font of another script (a list is as wide
// as its widest name, which the browser must first draw).
function drawLanguages(page, code, all) {
  const list = page.language;
  const offered = words.languages.filter((known) => all || known.code === code);
  if (
    [...list.options].map((option) => option.value).join() !==
    offered.map((known) => known.code).join()
  ) {
    list.textContent = '';
    for (const known of offered) {
      const option = list.appendChild(page.document.createElement('option'));
      option.value = known.code;
      option.lang = known.tag;
      option.textContent = known.name;
    }
  }
  list.value = code;
}

// Every language offered in the list, once the first screen is on view.
export function offerLanguages(drawing) {
  drawLanguages(drawing.page, drawing.say.code, true);
}

// A run's drawing, fresh: its terminal in the screen, the size its
// questions hold, and what was drawn of it (the Yeses jumped for, the
// look back, the lesson, the puzzle and the worksheet on view).  The field starts empty, and the
// number has not jumped.
export function begin(page) {
  page.field.value = '';
  page.reveal.classList.remove('cheer');
  return {
    page,
    term: terminal.create(page.screen),
    keep: fit.held(),
    cheers: 0,
    looking: '',
    lesson: '',
    turn: '',
    sheet: '',
    say: null,
  };
}

// What the program wrote, and what the player sent, on the screen.
export function wrote(drawing, text) {
  terminal.show(drawing.term, text, false);
}
export function echo(drawing, text) {
  terminal.show(drawing.term, text, true, drawing.say);
}

// The pile a tap at (x, y) in the window answers, or 0.
export function pileTapped(drawing, x, y) {
  return terminal.pileTapped(drawing.term, x, y);
}

// The screen's text sized anew for the window, as the view now shows it.
export function refit(drawing, shown) {
  fit.fit(drawing.keep, drawing.term, shown, drawing.page.places);
}

// Everything the moment shows (shown, the run's view; read, what else
// the run says of it: back, its look back where the reveal needs it,
// puzzle, "Your turn"'s, where one is on view, and sheet, the worksheet's
// puzzles while it prints), the look back's cells calling
// on.tapped(number, where), the puzzle's on.guessed(number, where).
export function draw(drawing, shown, read, on) {
  const { back, puzzle, sheet } = read;
  const page = drawing.page;
  const had = page.document.activeElement;
  const say = shown.words;
  // The words of a new run, or of another language: every word drawn
  // anew; and, for another language mid-run, the screen sized anew for
  // the words around it.
  const switched = drawing.say !== null && drawing.say !== say;
  if (drawing.say !== say) {
    drawWords(page, say);
    Object.assign(drawing, { say, looking: '', lesson: '', turn: '', sheet: '' });
  }
  const resized = page.root.classList.contains('board') !== shown.board || switched;
  page.root.classList.toggle('board', shown.board);
  // (A short window lays out a question and the closing screen apart.)
  page.trick.dataset.screen = shown.screen ? shown.screen.kind : '';
  page.board.setAttribute('aria-pressed', String(shown.board));
  page.board.textContent = shown.boardLabel;
  page.sound.setAttribute('aria-pressed', String(shown.sound));
  page.sound.textContent = shown.soundLabel;
  page.soundNote.textContent = shown.soundNote;
  // The screen is sized last, once everything around it is drawn.
  const turned = terminal.turnPage(drawing.term, shown.screen, shown.output) || resized;
  page.help.textContent = shown.help;
  page.help.classList.toggle('failed', shown.failed);
  page.note.textContent = shown.note;
  terminal.describe(page.described, shown.screen, say);
  page.piles.forEach((button) => {
    button.hidden = !shown.piles;
    button.disabled = shown.failed;
    if (shown.resting) {
      button.setAttribute('aria-disabled', 'true');
    } else {
      button.removeAttribute('aria-disabled');
    }
  });
  page.finish.hidden = !shown.finish;
  page.look.hidden = !shown.look;
  page.again.hidden = !shown.again;
  page.teach.hidden = !shown.teach;
  // After Yes, settled: its word and the ways on, nothing else to answer.
  page.help.hidden = shown.settled;
  page.typing.hidden = shown.settled;
  page.verdictAsk.hidden = !shown.ask;
  drawReveal(drawing, shown);
  page.lookback.hidden = !shown.looking;
  if (shown.looking && shown.looking !== drawing.looking) {
    looks.draw(page.lookPlaces, back, say, on.tapped);
  }
  drawing.looking = shown.looking;
  // The lesson, drawn anew when it opens or moves; on a board, one step.
  const lesson = shown.lesson < 0 ? '' : `${shown.lesson} ${shown.board}`;
  page.lesson.hidden = !lesson;
  if (lesson && lesson !== drawing.lesson) {
    lessons.draw(page.steps, back, shown.board ? shown.lesson : undefined, say);
    page.lessonBack.disabled = !shown.lessonBack;
    page.lessonNext.disabled = !shown.lessonNext;
  }
  drawing.lesson = lesson;
  page.turnStart.hidden = !shown.turnOffered;
  page.turn.hidden = !shown.turn;
  if (shown.turn && shown.turn !== drawing.turn) {
    turns.draw(page.turnPlaces, puzzle, say, on.guessed);
  }
  drawing.turn = shown.turn;
  page.sheetStart.hidden = !shown.turnOffered;
  page.root.dataset.print = shown.print;
  if (shown.sheet && shown.sheet !== drawing.sheet) {
    turns.drawSheet(page.sheet, sheet, say);
  }
  drawing.sheet = shown.sheet;
  page.field.disabled = !shown.typing;
  if (turned) {
    refit(drawing, shown);
  }
  if (shown.status !== null) {
    page.document.body.dataset.exitStatus = String(shown.status);
  } else {
    delete page.document.body.dataset.exitStatus;
  }
  // A control that had the focus and is gone with this moment, leaving it
  // to nothing, hands it on, as the view says, so that the keys never
  // lose their place.
  const now = page.document.activeElement;
  const dropped = !now || now === page.document.body || lost(now);
  if (had && had !== page.document.body && lost(had) && dropped) {
    focus(drawing, shown.recover);
  }
}

// The number named, large, with the word for the player's verdict; a
// new jump for each Yes: the class is taken away, and given again once
// the browser has drawn the number without it.
function drawReveal(drawing, shown) {
  const page = drawing.page;
  page.reveal.hidden = shown.reveal === null;
  page.revealNumber.textContent = shown.reveal === null ? '' : String(shown.reveal);
  page.revealSays.textContent = shown.verdict;
  if (shown.cheers !== drawing.cheers) {
    page.reveal.classList.remove('cheer');
    if (shown.cheers > 0) {
      page.document.defaultView.requestAnimationFrame(() => page.reveal.classList.add('cheer'));
    }
    drawing.cheers = shown.cheers;
  }
}

// What a screen reader is told of the moment.
export function announce(drawing, text) {
  drawing.page.announce.textContent = text;
}

// What the page says aloud, in the voice the view chose of the browser's
// (voices, as speechSynthesis lists them), in the page's language; what
// it was saying is cut short.  Nothing, for nothing to say.
export function speak(drawing, text, voices, voice) {
  const speech = drawing.page.document.defaultView.speechSynthesis;
  if (!text || !speech || !voices[voice]) {
    return;
  }
  const utterance = new SpeechSynthesisUtterance(text);
  utterance.voice = voices[voice];
  utterance.lang = voices[voice].lang;
  speech.cancel();
  speech.speak(utterance);
}

// The focus where the view says it belongs, without a scroll: the
// screen stays where it is, the field may be out of view below, and a
// key pressed still reaches it.  The piles keep it where it is.
export function focus(drawing, where) {
  const page = drawing.page;
  const element = {
    field: page.field,
    again: page.again,
    lesson: page.lesson,
    turn: page.turn,
    'lesson-back': page.lessonBack,
    'lesson-next': page.lessonNext,
  }[where];
  if (element) {
    element.focus({ preventScroll: true });
  }
}

// Whether an element can no longer hold the focus: gone from the page,
// hidden, or disabled.
function lost(element) {
  return !element.isConnected || element.disabled || element.closest('[hidden]') !== null;
}
