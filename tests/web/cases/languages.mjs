// SPDX-License-Identifier: MIT
// The page in the class's own language: a whole game in each, by taps
// and by keys, its lesson, "Your turn" and a worksheet, with no English
// word outside the program's screen, the manual and the licence; the
// language the page starts in, as the browser or the address asks; one
// chosen mid-game, the run where it was; Arabic right to left; and the
// number said aloud with the sound on, never with it off.
import { leftInEnglish } from '../english.mjs';
import { languages } from '../../../web/words.js';
import {
  clock,
  keys,
  check,
  waitFor,
  text,
  open,
  player,
  compare,
  question,
  named,
  desk,
  windows,
  speakerOf,
  puzzleShown,
  turnTables,
} from '../harness.mjs';
import { inEveryAnswered } from '../tables.mjs';

export const cases = {};

// Everything the page says outside the program's screen, the manual and
// the licence (and the list of languages, each named in itself): the
// text of every element, shown or not, the names it gives a screen
// reader, and its title; the page's lang and dir, and the screen's; and
// the elements there marked with another language than the page's.
function pageWords() {
  const apart = '#screen, #manual, #licence, #language, noscript, script, style';
  const texts = [document.title];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!n.parentElement.closest(apart)) texts.push(n.data);
  }
  for (const e of document.querySelectorAll('[aria-label]')) {
    if (!e.closest(apart)) texts.push(e.getAttribute('aria-label'));
  }
  const root = document.documentElement;
  const screen = document.getElementById('screen');
  return {
    texts,
    lang: root.lang,
    dir: root.dir,
    screen: [screen.lang, screen.dir],
    others: [...document.body.querySelectorAll('[lang]')]
      .filter((e) => !e.closest(apart) && e.lang !== root.lang)
      .map((e) => e.id || e.tagName),
  };
}

// No English word on the page at a moment (where), nor an element
// marked in another language: the page in say's language, its screen
// English, left to right.
async function inLanguage(tab, say, where) {
  const got = await tab.evaluate(pageWords);
  check(
    `${say.code}, ${where}: no English word outside the screen, the manual and the licence`,
    leftInEnglish(say.code, got.texts),
    [],
  );
  check(
    `${say.code}, ${where}: the page's language and direction`,
    [got.lang, got.dir],
    [say.tag, say.dir],
  );
  check(`${say.code}, ${where}: the screen in English, left to right`, got.screen, ['en', 'ltr']);
  check(`${say.code}, ${where}: nothing marked in another language`, got.others, []);
}

// The tag a browser of each language's readers asks for first.
const asks = {
  es: 'es-ES',
  fr: 'fr-FR',
  de: 'de-DE',
  it: 'it-IT',
  pt: 'pt-BR',
  ar: 'ar-EG',
  hi: 'hi-IN',
  zh: 'zh-CN',
};

// In each language but English: a game by taps, its reveal, Yes, the
// lesson, "Your turn" found, a worksheet printed; then a game by keys,
// each answer typed.  The page's words checked at every step.
for (const { code } of languages.filter((known) => known.code !== 'en')) {
  cases[`words_${code}`] = {
    window: desk,
    languages: [asks[code], 'en'],
    async play(tab, me) {
      const say = await speakerOf(code);
      for (const k of [1, 2, 3]) {
        await question(tab, k, say);
        await inLanguage(tab, say, `question ${k}`);
        await me.tapNumber(14);
      }
      const number = await named(tab);
      check(
        `${code}: the reveal`,
        await tab.evaluate(text, 'help'),
        say.help({ kind: 'closing' }, false),
      );
      await inLanguage(tab, say, 'the reveal');
      await me.press('yes', { sends: '' });
      check(`${code}: the word for Yes`, await tab.evaluate(text, 'reveal-says'), say.verdict.yes);
      await me.press('teach', { sends: '', scroll: true });
      check(
        `${code}: the lesson's headings`,
        await tab.evaluate(() =>
          [...document.querySelectorAll('#steps h3')].map((h) => h.textContent),
        ),
        [0, 1, 2, 3].map((k) => say.stepTitle(k)),
      );
      await inLanguage(tab, say, 'the lesson');
      await me.press('lesson-turn', { sends: '', scroll: true });
      await waitFor(tab, "the page's puzzle", puzzleShown);
      const [thought] = inEveryAnswered(await tab.evaluate(turnTables));
      await tab.evaluate((n) => {
        const cells = [...document.querySelectorAll('#turn-tables table')][0];
        [...cells.querySelectorAll('button')].find((b) => b.textContent === String(n)).id =
          'turn-cell';
      }, thought);
      await me.press('turn-cell', { sends: '', scroll: true });
      check(
        `${code}: the number found`,
        await tab.evaluate(text, 'turn-says'),
        say.turnSays(thought, thought),
      );
      await inLanguage(tab, say, '"Your turn"');
      await me.press('lesson-sheet', { sends: '', scroll: true });
      await waitFor(tab, 'the worksheet to print', () => window.printsForTest === 1);
      check(
        `${code}: the worksheet's title`,
        await tab.evaluate(() => document.querySelector('#sheet h2').textContent),
        say.sheet.title,
      );
      await inLanguage(tab, say, 'the worksheet, printing');
      await tab.evaluate(() => {
        dispatchEvent(new Event('afterprint'));
      });
      await me.press('finish', { sends: 'q\n', scroll: true });
      await compare(tab, me, clock, `a game in ${code}, by taps`);
      check(`${code}: the number named`, number >= 1 && number <= 27, true);
      // By keys: each answer typed in the field, where the focus is.
      await tab.evaluate((seconds) => setClockForTest(seconds), clock + 1);
      await me.press('again', { sends: '' });
      await waitFor(tab, 'a fresh game', () => document.body.dataset.exitStatus === undefined);
      const typist = player(tab);
      await typist.settle();
      for (const k of [1, 2, 3]) {
        await question(tab, k, say);
        await typist.line(String(k));
      }
      await named(tab);
      await inLanguage(tab, say, 'the reveal of a game by keys');
      await typist.line('q');
      await inLanguage(tab, say, 'the end');
      await compare(tab, typist, clock + 1, `a game in ${code}, by keys`);
    },
  };
}

// The language the page starts in: the best for the browser's, English
// for one it does not speak; the address's ?lang= before them.
for (const [name, wanted, search, code] of [
  ['browser_pt_BR', ['pt-BR', 'en'], '', 'pt'],
  ['browser_zh_CN', ['zh-CN'], '', 'zh'],
  ['browser_ar', ['ar'], '', 'ar'],
  ['browser_de_AT', ['de-AT', 'de'], '', 'de'],
  ['browser_xx', ['xx'], '', 'en'],
  ['address_fr', ['de-AT', 'de'], '?lang=fr', 'fr'],
]) {
  cases[name] = {
    window: desk,
    languages: wanted,
    async play(tab, me, url) {
      if (search) {
        await open(tab, `${url}${search}`);
        me = player(tab);
        await me.settle();
      }
      const say = await speakerOf(code);
      check(
        `${wanted}${search}: the page's language`,
        await tab.evaluate(() => [
          document.documentElement.lang,
          document.getElementById('language').value,
        ]),
        [say.tag, code],
      );
      await question(tab, 1, say);
    },
  };
}

// Another language chosen mid-game, from the list, by keys, as a person
// does: the run goes on where it was, in the new words; kept for the
// next visit.
cases.switch_mid_game = {
  window: desk,
  languages: ['en-GB'],
  async play(tab, me, url) {
    const german = await speakerOf('de');
    await question(tab, 1);
    await me.line('2');
    const before = await tab.evaluate(() => document.getElementById('screen').textContent);
    // From the field, Tab goes on to the list, past the controls between.
    for (let presses = 0; (await me.focused()) !== 'language' && presses < 30; presses++) {
      await tab.press([keys.tab]);
    }
    check('the list of languages reached by Tab', await me.focused(), 'language');
    const steps = languages.findIndex((known) => known.code === 'de');
    for (let k = 0; k < steps; k++) await tab.press([keys.down]);
    await me.settle();
    check(
      'the screen as it was, after the switch',
      await tab.evaluate(() => document.getElementById('screen').textContent),
      before,
    );
    await question(tab, 2, german);
    check('the pile buttons in German', await tab.evaluate(text, 'pile1'), german.page.pile1);
    await me.press('pile3');
    await question(tab, 3, german);
    await me.press('pile1');
    await named(tab);
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game switched to German mid-game');
    await open(tab, `${url}?visit=2`);
    check(
      'German kept for the next visit',
      await tab.evaluate(() => document.documentElement.lang),
      'de',
    );
  },
};

// Arabic, right to left: the page's words and layout so, the screen and
// every table of numbers left to right as printed; a finger that misses
// a number answers its pile as in English; the look back's piles left to
// right.
cases.right_to_left = {
  window: windows['390x664'],
  languages: ['ar'],
  async play(tab, me) {
    const say = await speakerOf('ar');
    const kind = tab.taps ? 'touch' : 'mouse';
    check(
      'the pile buttons left to right, as the piles on the screen',
      await tab.evaluate(() => {
        const [one, two, three] = [1, 2, 3].map(
          (n) => document.getElementById(`pile${n}`).getBoundingClientRect().left,
        );
        return one < two && two < three;
      }),
      true,
    );
    check(
      'the page right to left, the screen left to right',
      await tab.evaluate(() => [
        document.documentElement.dir,
        getComputedStyle(document.getElementById('help')).direction,
        getComputedStyle(document.getElementById('screen')).direction,
      ]),
      ['rtl', 'rtl', 'ltr'],
    );
    for (const [k, by] of [
      [1, -24],
      [2, 24],
      [3, -24],
    ]) {
      const table = await question(tab, k, say);
      await me.tapNumber(table[1][4], { kind, by });
    }
    await named(tab);
    await me.press('no', { kind, sends: '', scroll: true });
    check(
      "the look back's tables, pile 1 at the left",
      await tab.evaluate(() =>
        [...document.querySelectorAll('#tables table')].map((t) => {
          const [one, two, three] = [...t.querySelectorAll('th')].map(
            (th) => th.getBoundingClientRect().left,
          );
          return one < two && two < three && getComputedStyle(t.caption).direction === 'rtl';
        }),
      ),
      [true, true, true],
    );
    await me.press('finish', { kind, sends: 'q\n', scroll: true });
    await compare(tab, me, clock, 'a game in Arabic, fingers missing the numbers');
  },
};

// The sound: off at first, and then silent for a whole game; on, the
// question and the number named said aloud in the page's language, with
// a voice of it; kept for the next visit.  Where the browser has no
// voice for the language, it says nothing, and the control says why.
cases.sound = {
  window: desk,
  languages: ['fr'],
  voices: ['en-US', 'fr-FR'],
  async play(tab, me, url) {
    const say = await speakerOf('fr');
    const spoken = () => tab.evaluate(() => window.spokenForTest);
    check('the sound off at first', await tab.evaluate(text, 'sound'), say.sound[0]);
    for (const k of [1, 2, 3]) await me.press(`pile${k}`);
    const first = await named(tab);
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game with the sound off');
    check('nothing said with the sound off', await spoken(), []);
    check(
      'the browser not asked for its voices with the sound off',
      await tab.evaluate(() => window.voicesAskedForTest),
      0,
    );
    await me.press('sound', { sends: '' });
    check(
      'the sound on',
      await tab.evaluate(() => document.getElementById('sound').getAttribute('aria-pressed')),
      'true',
    );
    await tab.evaluate((seconds) => setClockForTest(seconds), clock + 1);
    await me.press('again', { sends: '' });
    const listener = player(tab);
    await listener.settle();
    for (const k of [1, 2, 3]) {
      await question(tab, k, say);
      await listener.press(`pile${k}`);
    }
    const number = await named(tab);
    check(
      'each question and the number said aloud, in French, by the French voice',
      await spoken(),
      [1, 2, 3]
        .map((k) => [say.sayQuestion(k), 'fr-FR'])
        .concat([[say.sayReveal(number), 'fr-FR']]),
    );
    check('a number named, as the trick goes', first >= 1 && number >= 1, true);
    await listener.press('finish', { sends: 'q\n' });
    await compare(tab, listener, clock + 1, 'a game with the sound on');
    await open(tab, `${url}?visit=2`);
    check('the sound kept on for the next visit', await tab.evaluate(text, 'sound'), say.sound[1]);
  },
};

cases.sound_without_a_voice = {
  window: desk,
  languages: ['hi'],
  voices: ['en-US', 'fr-FR'],
  async play(tab, me) {
    const say = await speakerOf('hi');
    await me.press('sound', { sends: '' });
    check('why the sound stays silent', await tab.evaluate(text, 'sound-note'), say.noVoice);
    for (const k of [1, 2, 3]) await me.press(`pile${k}`);
    await named(tab);
    check(
      'nothing said in a voice of another language',
      await tab.evaluate(() => window.spokenForTest),
      [],
    );
    await me.press('finish', { sends: 'q\n' });
    await compare(tab, me, clock, 'a game in Hindi, the sound on, no Hindi voice');
  },
};

// Every language on a phone, upright and on its side: the pile buttons
// in one row, as the piles stand, no word cut off in a button or a
// label, and nothing to scroll sideways.
function fitsItsWords() {
  const cut = [...document.querySelectorAll('button, label, #help')]
    .filter((e) => e.offsetParent && e.scrollWidth > e.clientWidth + 1)
    .map((e) => e.id || e.textContent);
  const rows = new Set(
    ['pile1', 'pile2', 'pile3'].map((id) =>
      Math.round(document.getElementById(id).getBoundingClientRect().top),
    ),
  ).size;
  return { rows, cut, sideways: document.documentElement.scrollWidth > innerWidth };
}
for (const size of ['844x390', '360x640']) {
  cases[`every_language_${size}`] = {
    window: windows[size],
    async play(tab, me, url, framed) {
      for (const { code } of languages) {
        await open(tab, `${url}?lang=${code}`, framed);
        await player(tab).settle();
        check(`${code} at ${size}`, await tab.evaluate(fitsItsWords), {
          rows: 1,
          cut: [],
          sideways: false,
        });
      }
    },
  };
}
