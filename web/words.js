// SPDX-License-Identifier: MIT
// Every word the page shows or says, in the languages it speaks: which
// those are, which one a browser's reader wants, and, for one language's
// table of words (web/words/), each word built from it: the page's own
// (its buttons, labels and headings), the help line, what a screen
// reader is told of each screen, the terminal's tables and echoes, the
// look back, the lesson, the puzzles, the sound, and the page's answers
// to the player.  English is in the script itself; the others are
// packed into the page (a deflated JSON text each, in base 64) and
// unpacked only when asked for.
import english from './words/en.js';
import { inflate } from './inflate.js';

// The languages, each named in itself, in the order the page lists
// them; the tag the page marks its words with; the direction they run.
export const languages = [
  { code: 'en', name: 'English', tag: 'en', dir: 'ltr' },
  { code: 'es', name: 'Español', tag: 'es', dir: 'ltr' },
  { code: 'fr', name: 'Français', tag: 'fr', dir: 'ltr' },
  { code: 'de', name: 'Deutsch', tag: 'de', dir: 'ltr' },
  { code: 'it', name: 'Italiano', tag: 'it', dir: 'ltr' },
  { code: 'pt', name: 'Português', tag: 'pt', dir: 'ltr' },
  { code: 'ar', name: 'العربية', tag: 'ar', dir: 'rtl' },
  { code: 'hi', name: 'हिन्दी', tag: 'hi', dir: 'ltr' },
  { code: 'zh', name: '简体中文', tag: 'zh-Hans', dir: 'ltr' },
];

// The language a code names, or undefined.
export function language(code) {
  return languages.find((known) => known.code === code);
}

// The language a tag names, whatever its region or script ('pt-BR':
// 'pt'), lower case.
export function primary(tag) {
  return String(tag).toLowerCase().split(/[-_]/)[0];
}

// The best of the languages for a reader who wants those tags, most
// wanted first (navigator.languages): the first whose language the page
// speaks (pt-BR: Portuguese; zh-CN: Chinese), else English.
export function best(wanted) {
  for (const tag of wanted || []) {
    const code = primary(tag);
    if (language(code)) {
      return code;
    }
  }
  return 'en';
}

// A language's table of words, unpacked from the page's packing of it.
export function unpack(packed) {
  const bytes = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
  return JSON.parse(new TextDecoder().decode(inflate(bytes)));
}

// A text with its blanks filled in from values.
function fill(text, values) {
  return text.replace(/\{(\w+)\}/g, (blank, name) => String(values[name]));
}

// Every word the page says in one language (code), from its table (w);
// the table English's when none is given.
export function speaker(code, w = english) {
  const tag = language(code).tag;
  const ordinal = (k) => w.ordinals[k];
  const questionName = (question) => fill(w.question, { question });

  // Where a number was not in the pile answered, as the look back's
  // tables say (mineIn against answered), in the words of text.
  const misses = (tables, text, mine) =>
    tables
      .filter((shown) => shown.mineIn !== shown.answered)
      .map((shown) =>
        fill(text, {
          ordinal: ordinal(tables.indexOf(shown)),
          mine,
          pile: shown.mineIn,
          answered: shown.answered,
        }),
      )
      .join(w.semicolon);

  return {
    code,
    tag,
    dir: language(code).dir,
    questionName,

    // A pile's name as a table's column header: the pile answered says so.
    pileHeading(pile, answered) {
      return fill(pile === answered ? w.pileAnswered : w.pile, { pile });
    },

    // The help line at the moment: what the screen on view waits for,
    // once the run is over or not.  It says the same after an answer that
    // did not count, so that nothing moves for one.
    help(screen, over) {
      const closing = !!screen && screen.kind === 'closing';
      if (over) {
        return closing ? w.overClosing : w.over;
      }
      if (!screen) {
        return w.page.loading;
      }
      return closing
        ? w.helpClosing
        : fill(w.helpQuestion, { question: questionName(screen.question) });
    },

    // The word under the table for an answer that did not count, at the
    // screen on view; two short lines at most, in the room kept for it.
    ignored(screen) {
      return screen.kind === 'closing' ? w.ignoredClosing : w.ignoredQuestion;
    },

    // The word for a tap too soon after a new table.
    tooSoon: w.tooSoon,

    // What a screen reader is told of the screen on view.
    spoken(screen) {
      if (!screen) {
        return '';
      }
      if (screen.kind === 'closing') {
        return fill(w.spokenClosing, { number: screen.number });
      }
      if (!screen.table) {
        return '';
      }
      const piles = screen.table.map((numbers, pile) =>
        fill(w.spokenPile, { pile: pile + 1, numbers: numbers.join(w.comma) }),
      );
      return fill(w.spokenQuestion, {
        question: questionName(screen.question),
        piles: piles.join(' '),
      });
    },

    // The echo of a line too long to read back: its start and its end,
    // with its length between, in characters.
    // (Its number with the digits of the tables beside it; Intl's rules
    // made only when needed, as they take a while to make.)
    longEcho(start, end, length) {
      const count = new Intl.NumberFormat(`${tag}-u-nu-latn`).format(length);
      const category = new Intl.PluralRules(tag).select(length);
      const characters = w.characters[category] || w.characters.other;
      return fill(w.longEcho, { start, end, length: fill(characters, { count }) });
    },

    // The look back's words: each table's caption (k counted from 0), what
    // the trick named, and the reply to the number the player says was
    // theirs (mine), given each table's pile answered and the pile that
    // held mine (mineIn).
    caption(k, pile) {
      return fill(w.caption, { ordinal: ordinal(k), pile });
    },
    says(named, answered) {
      const where = answered.map((pile, k) => fill(w.saysWhere, { pile, ordinal: ordinal(k) }));
      return fill(w.says, { named, where: where.join(w.comma) });
    },
    mineSays(named, mine, tables) {
      if (mine === named) {
        return fill(w.mineYes, { named });
      }
      if (mine >= 1 && mine <= 27) {
        return fill(w.mineMissed, { where: misses(tables, w.mineWhere, mine) });
      }
      return mine === undefined ? '' : w.mineNone;
    },

    // Why the trick cannot start: a browser without WebAssembly, or the
    // program's own failure.
    noWebAssembly: w.noWebAssembly,
    failed(why) {
      return fill(w.failed, { why });
    },

    // The lesson: each step's title (k from 0, the last why it must work);
    // what a step says of the pile answered and the numbers still
    // possible, in a voice ('you', 'trick' or 'me'); after a No, why the
    // trick named another number: where the number the player gave was
    // not in the pile answered, or, with none given, that one answer
    // missed; and why it must work, with a tidy example.
    stepTitle(k) {
      return w.titles[k];
    },
    step(k, pile, possible, voice) {
      return fill(w.steps[voice][k], { pile, number: possible[0] });
    },
    missed(mine, tables) {
      if (!(mine >= 1 && mine <= 27)) {
        return w.missedNone;
      }
      return fill(w.missed, { mine, where: misses(tables, w.missedWhere, mine) });
    },
    why: w.why,
    example: { caption: w.exampleCaption, says: w.exampleSays },

    // "Your turn": while the page plays its puzzle, each table's caption,
    // and what the page says of a guess.
    thinking: w.thinking,
    turnCaption(k, pile) {
      return fill(w.turnCaption, { ordinal: ordinal(k), pile });
    },
    turnSays(guessed, thought) {
      if (guessed === thought) {
        return fill(w.turnYes, { number: thought });
      }
      if (!(guessed >= 1 && guessed <= 27)) {
        return w.turnNone;
      }
      return fill(w.turnNo, { guess: guessed, number: thought });
    },

    // The worksheet: three puzzles for a class, and their answers.
    sheet: {
      title: w.sheetTitle,
      intro: w.sheetIntro,
      puzzle: (k) => fill(w.sheetPuzzle, { puzzle: k + 1 }),
      box: w.sheetBox,
      answers: w.sheetAnswers,
    },

    // The page's word for Yes, and for No, to "Is this your number?".
    verdict: { yes: w.verdictYes, no: w.verdictNo },

    // The class view's control and the sound's, each off and on; why the
    // sound stays silent; and what it says aloud of a question, and of
    // the number named.
    board: w.board,
    sound: w.sound,
    noVoice: w.noVoice,
    sayQuestion(question) {
      return fill(w.sayQuestion, { question: questionName(question) });
    },
    sayReveal(number) {
      return fill(w.sayReveal, { number });
    },

    // The page's own words, each where the markup names it; the version
    // filled into the one that names it.  (The noscript line stays in the
    // markup, for a browser that runs no script; the manual and the
    // licence are English.)
    page: w.page,
    copyOf(version) {
      return fill(w.page.copyOf, { version });
    },
  };
}
