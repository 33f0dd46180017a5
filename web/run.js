// SPDX-License-Identifier: MIT
// One run of the program, as the page knows it: what the program wrote,
// what waits for it to read, and where the player is.  The state is
// changed, and every decision made, only here:
//   by the program: wrote, asks, ended, failed;
//   by the player: send, tap, key, input, finish, again, verdict,
//     lookFor, teach, turnLesson, toClass, switchClass, startTurn, guess,
//     startSheet, speakIn, switchSound;
//   by the page's own puzzles: puzzleEnded (turnAnswer says what the
//     page answers them);
//   by the browser: canStart, fullScreenLeft, printed, speakFirst,
//     soundOn (as kept), voicesAre.
// The page draws what view and lookBack say of it, and keeps nothing of
// its own but what it drew.
import * as screens from './screens.js';
import * as words from './words.js';

// A tap counts once the new table has been on view this long: one
// sooner is left over from the last question (a double tap, a slow one).
const restMs = 1000;
// A click no pointer made, this soon after a key answered a pile, is
// the click that key brings in some engines: the same answer.
const keyClickMs = 500;
// The line that finishes at the closing screen, as a letter typed there
// does.
const finishLine = 'q\n';
// The lesson's steps: one for each of the three questions, then why it
// must work.
const lastLessonStep = 3;
const encoder = new TextEncoder();

// A fresh run, keeping the player's own from the last (the class view,
// whether the page waits for full screen to end, touch, the language and
// the sound); for the first, whether the screen is a touch screen.
export function create(last, touchScreen) {
  return {
    // What the program wrote, read as its screens; its exit status.
    output: '',
    read: [],
    status: null,
    // What waits for it to read: the lines sent, how much of the first
    // was given already; and whether the input has ended.
    lines: [],
    offset: 0,
    ended: false,
    // The program's read while it waits: the hand to give to, and room.
    give: null,
    room: 0,
    // Whether a line was given since the last wait, how much output that
    // wait had seen, and what the last wait followed: new output, or an
    // answer that showed nothing new (one that did not count).
    given: false,
    seen: 0,
    fresh: false,
    ignored: false,
    // Until when a tap does not count; whether one was refused; whether
    // the last answer came by a key, and when; whether Play again waits
    // for this run to end.
    restUntil: Infinity,
    refused: false,
    byKey: false,
    keyAt: -Infinity,
    restart: false,
    // The player's word on the number named ('yes' or 'no'), and how
    // many Yeses (each a jump); the look back they asked for: whether,
    // the number they say is theirs, and where they tapped it; the
    // lesson's step on view (-1: closed).
    verdict: '',
    cheers: 0,
    looking: false,
    mine: undefined,
    tapped: null,
    lesson: -1,
    // The player's own: the class view, whether the page waits for the
    // browser to leave full screen, and whether they play by touch.
    board: !!last && last.board,
    leaving: !!last && last.leaving,
    touch: last ? last.touch : !!touchScreen,
    // The page's words, in the player's language (a speaker of words.js),
    // and the languages packed in the page; whether the sound is on, and
    // the voices the browser has (each its lang tag).
    say: last ? last.say : words.speaker('en'),
    packed: last ? last.packed : {},
    sound: !!last && last.sound,
    voices: last ? last.voices : [],
    // Why the program could not start, if it could not: the browser has
    // no WebAssembly, or the program's own words.
    noWasm: false,
    failure: '',
    // "Your turn": the puzzle the page plays on the player, if asked
    // for; the worksheet's three; how many puzzles this run dealt.
    turn: null,
    sheet: null,
    deals: 0,
  };
}

// The screen on view: the latest the program wrote, or null.
function latest(run) {
  return run.read[run.read.length - 1] || null;
}

// What the program wrote; whether it is the first it wrote.
export function wrote(run, text) {
  const first = run.output === '';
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
  const give = run.give;
  run.give = null;
  if (run.lines.length === 0) {
    give(null);
    return;
  }
  const line = run.lines[0];
  const bytes = line.subarray(run.offset, Math.min(line.length, run.offset + run.room));
  run.offset += bytes.length;
  if (run.offset === line.length) {
    run.lines.shift();
    run.offset = 0;
  }
  run.given = true;
  give(bytes);
}

// The program reads, at the clock's now: what waits is given at once;
// else it waits, and the wait says whether the last line counted.  A new
// table rests the taps afresh; the same one, after an answer that did
// not count, does not.  Whether the program now waits for the player.
export function asks(run, room, give, now) {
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
  const screen = latest(run);
  run.restUntil = run.fresh && screen && screen.kind === 'question' ? now + restMs : now;
  if (run.fresh) {
    run.refused = false;
  }
  return true;
}

// Whether the run takes more input: not after its end, or input's.
export function takes(run) {
  return run.status === null && !run.ended;
}

// Whether the player may type into the field: while the program runs.
function typing(run) {
  return run.status === null && !run.failure;
}

// A number the player gave, typed (text: only digits are a number,
// anything else is 0, none of the 27) or tapped (a number already).
function given(number) {
  if (typeof number !== 'string') {
    return number;
  }
  return /^[0-9]+$/.test(number.trim()) ? Number(number.trim()) : 0;
}

// A line the player sent, Enter's newline included; shown(text), if
// given, is told of it before the program reads it, so that the echo
// stands before what the program answers.  Nothing sent is no line: a
// read given nothing would be the end of input.  Whether it was taken.
export function send(run, text, shown) {
  if (!text || !takes(run)) {
    return false;
  }
  if (shown) {
    shown(text);
  }
  run.lines.push(encoder.encode(text));
  handOver(run);
  return true;
}

export function endInput(run) {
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
export function tap(run, pile, now, how) {
  const screen = latest(run);
  if (
    !takes(run) ||
    !screen ||
    screen.kind !== 'question' ||
    how === 'repeat' ||
    (how === 'click' && now - run.keyAt < keyClickMs)
  ) {
    return '';
  }
  const byKey = how !== 'pointer';
  if (!byKey && now < run.restUntil) {
    run.refused = true;
    return '';
  }
  run.refused = false;
  run.restUntil = Infinity;
  run.byKey = byKey;
  if (how === 'key') {
    run.keyAt = now;
  }
  return `${pile}\n`;
}

// A key pressed (press: its key, and whether Ctrl, Alt or Meta was
// held), on the answer field, on a pile button, on another control, or
// elsewhere on the page (on).  What it does:
//   'answer'  Enter or Space on a pile answers it (tap says whether it
//             counts);
//   'end'     Ctrl+D in the field ends the input, as at a terminal,
//             after whatever was typed;
//   'leave'   Esc leaves the class view;
//   'field'   a key that types, pressed away from any control, goes to
//             the field, which takes it;
//   ''        anything else is left to the browser, as on any page
//             (Enter and Space press a control, Tab moves on).
export function key(run, press, on) {
  run.touch = false;
  if (on === 'pile' && (press.key === 'Enter' || press.key === ' ')) {
    return 'answer';
  }
  const ctrlAlone = press.ctrl && !press.alt && !press.meta;
  if (on === 'field' && ctrlAlone && press.key.toLowerCase() === 'd') {
    return 'end';
  }
  if (press.key === 'Escape' && run.board) {
    return 'leave';
  }
  if (on === 'page' && press.key.length === 1 && !press.ctrl && !press.meta && typing(run)) {
    return 'field';
  }
  return '';
}

// How the player last reached the page: 'touch' or 'pen' (where only a
// tap on the field may raise its keyboard), 'mouse' or 'key'.
export function input(run, by) {
  run.touch = by === 'touch' || by === 'pen';
}

// Finish, at the closing screen: the line that ends the run, or ''
// where it takes no more.
export function finish(run) {
  return takes(run) ? finishLine : '';
}

// Play again: the line that ends this run first, as Finish would, or ''
// where it has ended, and the next may start now.
export function again(run) {
  const line = finish(run);
  run.restart = line !== '';
  return line;
}

// "How did I know?" opens the lesson at its first step, and takes the
// focus there, so that Tab goes on to Next; Next and Back turn it by one
// step (by), no further than its first and its last.
export function teach(run) {
  run.lesson = 0;
  return 'lesson';
}
export function turnLesson(run, by) {
  run.lesson = Math.min(lastLessonStep, Math.max(0, run.lesson + by));
}

// Yes or No to "Is this your number?"; No leads to the look back.
export function verdict(run, yes) {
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
export function lookFor(run, mine, tapped) {
  const number = given(mine);
  run.looking = true;
  run.mine = number === undefined ? run.mine : number;
  run.tapped = tapped || null;
}

// The class view turned on or off, with whether the page is in full
// screen now: what to ask of full screen, 'enter', 'leave' or ''.  The
// view does not wait for it: a browser may refuse full screen.
export function toClass(run, on, fullScreen) {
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

// The class view's control: the view turned on where it is off, and off
// where it is on.
export function switchClass(run, fullScreen) {
  return toClass(run, !run.board, fullScreen);
}

// The browser left full screen (left = true), or refused to leave it:
// left by the player (Esc, in some engines), it leaves the class view;
// left because the view was, it is no news, however late it comes.
export function fullScreenLeft(run, left) {
  if (run.leaving || !left) {
    run.leaving = false;
  } else {
    run.board = false;
  }
}

// The page's languages, packed (words.js's unpack reads each), and the
// one it starts in: the one the page's address asks for (?lang=), else
// the one chosen here before (kept), else the best for the browser's
// (wanted, most wanted first), else English.
export function speakFirst(run, packed, { asked, kept, wanted }) {
  run.packed = packed;
  const chosen = [asked, kept].find((code) => speakIn(run, code));
  if (!chosen) {
    speakIn(run, words.best(wanted));
  }
}

// The page speaks the language of code from now on, the run where it
// was; whether it can (English always can; another, if the page holds
// it whole).
export function speakIn(run, code) {
  if (code === 'en') {
    run.say = words.speaker('en');
    return true;
  }
  if (!words.language(code) || typeof run.packed[code] !== 'string') {
    return false;
  }
  let table;
  try {
    table = words.unpack(run.packed[code]);
  } catch {
    return false;
  }
  run.say = words.speaker(code, table);
  return true;
}

// The sound turned on or off; and the voices the browser has, each its
// lang tag (BCP 47, as 'fr-FR'), as it tells them (some only after a
// while).
export function soundOn(run, on) {
  run.sound = !!on;
}
// The sound's control: on where it was off, off where it was on; whether
// it is now on.
export function switchSound(run) {
  run.sound = !run.sound;
  return run.sound;
}
export function voicesAre(run, tags) {
  run.voices = tags.map(String);
}

// The sound as the view says it: its control's word, why it says
// nothing (no voice for the page's language), which of the voices says
// it (the first whose language is the page's, -1 for none), and what it
// says aloud of the screen on view: the question, or the number named;
// anew at a wait (speak), or once it is turned on (aloud).
function sounds(run, screen, over) {
  const say = run.say;
  const voice = run.voices.findIndex((tag) => words.primary(tag) === words.primary(say.tag));
  const heard = run.sound && voice >= 0 && !!screen && !over;
  let aloud = '';
  if (heard && screen.kind === 'closing') {
    aloud = say.sayReveal(screen.number);
  } else if (heard && screen.table) {
    aloud = say.sayQuestion(screen.question);
  }
  return {
    sound: run.sound,
    soundLabel: say.sound[run.sound ? 1 : 0],
    soundNote: run.sound && voice < 0 ? say.noVoice : '',
    voice,
    aloud,
    speak: run.fresh ? aloud : '',
  };
}

// A puzzle of the page's own: a number it thought of, a run of the
// program for it, and the second that program takes to deal, one after
// the last puzzle's, so that no two of a run deal alike.
function puzzleFor(run, thought, seconds) {
  run.deals++;
  return { thought, run: create(), seconds: seconds + run.deals };
}

// "Your turn": the page thinks of a number (from random, in [0, 1)) and
// plays a puzzle on it, at the second given, answering each question
// truly; the player then finds the number from its three tables and
// answers.  The puzzle, for the page to play.
export function startTurn(run, random, seconds) {
  const count = run.turn ? run.turn.count + 1 : 1;
  const thought = 1 + Math.floor(random * 27);
  run.turn = { ...puzzleFor(run, thought, seconds), guess: undefined, count };
  return run.turn;
}

// "Print a worksheet": three puzzles for a class, each on another number
// (from randoms, three in [0, 1)), played at once and printed once
// played, with their answers.  The puzzles, for the page to play.
export function startSheet(run, randoms, seconds) {
  const left = Array.from({ length: 27 }, (_, k) => k + 1);
  const thoughts = randoms.map((random) => left.splice(Math.floor(random * left.length), 1)[0]);
  const puzzles = thoughts.map((thought) => puzzleFor(run, thought, seconds));
  run.sheet = { puzzles, printing: false };
  return puzzles;
}

// The line the page answers a puzzle with, where its program waits: the
// pile that holds its number, as the table on view shows it; at the
// closing screen, the line that finishes; '' for a puzzle no longer on
// view (another was asked for, or a new game began).
export function turnAnswer(run, puzzle) {
  const current = run.turn === puzzle || (!!run.sheet && run.sheet.puzzles.includes(puzzle));
  const screen = latest(puzzle.run);
  if (!current || !screen) {
    return '';
  }
  if (screen.kind === 'closing') {
    return finishLine;
  }
  return screen.table ? `${screens.pileOf(screen.table, puzzle.thought)}\n` : '';
}

// A puzzle's program ended.  Whether the worksheet is now all played, to
// be printed: the page then prints it, once.
export function puzzleEnded(run, puzzle) {
  const sheet = run.sheet;
  if (!sheet || !sheet.puzzles.includes(puzzle) || sheet.printing) {
    return false;
  }
  sheet.printing = sheet.puzzles.every((one) => one.run.status !== null);
  return sheet.printing;
}

// The browser's print is done (or given up): what a print gives next is
// the moment's own again.
export function printed(run) {
  if (run.sheet) {
    run.sheet.printing = false;
  }
}

// The number the player says the page thought of: typed (only digits
// are a number) or tapped at (its table, row and pile, each from 0).
export function guess(run, number, tapped) {
  run.turn.guess = given(number);
  run.turn.tapped = tapped || null;
}

// A puzzle's three tables, once its program has ended, and the pile the
// page answered at each, captioned; null while the page still plays it.
function tablesOf(puzzle, say) {
  if (puzzle.run.status === null) {
    return null;
  }
  const answered = screens.answered(puzzle.run.read);
  return puzzle.run.read.slice(0, -1).map((shown, k) => ({
    table: shown.table,
    answered: answered[k],
    caption: say.turnCaption(k, answered[k]),
  }));
}

// "Your turn" as the player sees it: the puzzle's tables, the player's
// guess, where they tapped it, and what the page says of it; whether it
// is right, and whether
// the number is told (a guess that is none of the 27 gives it away no
// more than no guess does).  Null while the page still plays it.
export function turnBack(run) {
  const turn = run.turn;
  const tables = tablesOf(turn, run.say);
  if (!tables) {
    return null;
  }
  const guessed = turn.guess !== undefined;
  const revealed = guessed && turn.guess >= 1 && turn.guess <= 27;
  return {
    thought: turn.thought,
    tables,
    guess: turn.guess,
    tapped: turn.tapped || null,
    says: guessed ? run.say.turnSays(turn.guess, turn.thought) : '',
    right: revealed && turn.guess === turn.thought,
    revealed,
  };
}

// The worksheet, once its three puzzles are played: each one's tables
// and the number the page thought of, for the answers' page; else null.
export function sheetBack(run) {
  const puzzles = run.sheet.puzzles.map((puzzle) => ({
    tables: tablesOf(puzzle, run.say),
    thought: puzzle.thought,
  }));
  return puzzles.every((puzzle) => puzzle.tables) ? puzzles : null;
}

// Whether the program can start in this browser (given as its global
// object): it needs WebAssembly.  Where it cannot, the run says why.
export function canStart(run, browser) {
  if (typeof browser.WebAssembly === 'object') {
    return true;
  }
  run.noWasm = true;
  failed(run, 'no WebAssembly');
  return false;
}

// The program could not start in this browser, for why.
export function failed(run, why) {
  run.failure = why;
}

// The program ended with status.  Whether the next run starts at once,
// as Play again asked.
export function ended(run, status) {
  run.status = status;
  run.give = null;
  return run.restart;
}

// Everything the page shows of the run at the clock's now: the screen,
// the words, what is announced, the controls and the piles' rest, the
// focus, the reveal, the look back and the lesson, the class view.
export function view(run, now) {
  const screen = latest(run);
  const over = run.status !== null;
  const closing = !!screen && screen.kind === 'closing';
  const say = run.say;
  const why = run.noWasm ? say.noWebAssembly : run.failure;
  const help = run.failure ? say.failed(why) : say.help(screen, over);
  const spoken = say.spoken(screen);
  const resting = !over && !run.failure && now < run.restUntil;
  const piles = !over && !closing;
  let note = '';
  if (run.refused && resting) {
    // A tap refused while the piles rest is told until they no longer do.
    note = say.tooSoon;
  } else if (run.ignored && !over) {
    // An answer that did not count, until the next.
    note = say.ignored(screen);
  }
  const settled = closing && run.verdict === 'yes';
  const lessonBack = run.lesson > 0;
  const lessonNext = run.lesson >= 0 && run.lesson < lastLessonStep;
  let focus = 'field';
  if (over) {
    focus = 'again';
  } else if (run.byKey && piles) {
    // After a key on a pile, the piles keep it.
    focus = 'piles';
  } else if (run.touch) {
    // Not the field on a touch screen, where it would raise a keyboard.
    focus = '';
  }
  // Where the focus goes when the control that had it is gone (hidden or
  // disabled by what it did): the lesson's other way at its ends, on a
  // board; Play again after Yes or at the end; else the field, but not on
  // a touch screen.
  let recover = run.touch ? '' : 'field';
  if (run.lesson >= 0 && run.board) {
    recover = lessonNext ? 'lesson-next' : 'lesson-back';
  } else if (over || settled) {
    recover = 'again';
  }
  return {
    screen,
    output: run.output,
    help,
    spoken,
    // A new screen is announced with its help, anything else with the
    // help alone (the note under the table speaks for itself).
    announce: run.fresh && !over ? `${spoken} ${help}` : help,
    note,
    resting,
    restUntil: resting ? run.restUntil : Infinity,
    piles,
    finish: !over && closing,
    look: closing && run.verdict !== 'yes',
    again: over || closing,
    typing: typing(run),
    takes: takes(run),
    failed: !!run.failure,
    status: over ? run.status : null,
    focus,
    recover,
    reveal: closing ? screen.number : null,
    cheers: run.verdict === 'yes' ? run.cheers : 0,
    // "Is this your number?", until it is answered Yes or the run ends.
    ask: closing && !over && run.verdict !== 'yes',
    // After Yes, settled: its word, and the ways on; the lesson,
    // and whether it can go back or on.
    settled,
    teach: closing && !!run.verdict,
    lesson: run.lesson,
    lessonBack,
    lessonNext,
    verdict: say.verdict[run.verdict] || '',
    looking: run.looking ? JSON.stringify([run.mine, run.tapped]) : '',
    // "Your turn", offered at the reveal; its puzzle, on view once asked
    // for: what it shows, to draw it anew only when that changes.
    turnOffered: closing,
    turn: run.turn ? JSON.stringify([run.turn.count, run.turn.run.status, run.turn.guess]) : '',
    // What a print gives: the worksheet while it prints, the lesson while
    // it is open, else the game as it stands, with how to play.
    print: run.sheet && run.sheet.printing ? 'sheet' : run.lesson >= 0 ? 'lesson' : 'game',
    sheet: run.sheet && run.sheet.printing ? String(run.deals) : '',
    board: run.board,
    boardLabel: say.board[run.board ? 1 : 0],
    // The page's words and their language; the sound, and what it says
    // aloud of the screen on view, anew at a wait (speak) or when the
    // sound is turned on (aloud), in which of the browser's voices.
    words: say,
    ...sounds(run, screen, over),
  };
}

// Where the number was: the three tables answered, in each the pile that
// holds the named number, which is the pile answered (the trick names
// the one number all three answers share); the player's word on it;
// and, for the number the player says was theirs, at which questions
// its pile was not the one answered.
export function lookBack(run) {
  const mine = run.mine;
  const named = latest(run).number;
  const answered = screens.answered(run.read);
  const tables = run.read.slice(0, -1).map((shown, k) => ({
    table: shown.table,
    answered: answered[k],
    caption: run.say.caption(k, answered[k]),
    mineIn: mine >= 1 && mine <= 27 ? screens.pileOf(shown.table, mine) : 0,
  }));
  return {
    named,
    mine,
    verdict: run.verdict,
    tapped: run.tapped,
    tables,
    says: run.say.says(named, answered),
    mineSays: run.say.mineSays(named, mine, tables),
  };
}
