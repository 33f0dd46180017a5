// SPDX-License-Identifier: MIT
// The page's languages, in Node: each holds every word English holds,
// with the same blanks and its own plural forms, and none is left in
// English; the page starts in the one a reader wants; and the built page
// holds each packed, whole, in at most 6 KB.
//   PILE_TRICK_PAGE=pile_trick.html node --test words.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { deflateRawSync } from 'node:zlib';
import * as words from '../../web/words.js';
import * as runs from '../../web/run.js';
import english from '../../web/words/en.js';
import { leftInEnglish, texts } from './english.mjs';

const tables = {};
for (const { code } of words.languages) {
  tables[code] = (await import(`../../web/words/${code}.js`)).default;
}
const others = words.languages.filter(({ code }) => code !== 'en');

// The blanks of a text, sorted.
const blanks = (text) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();

test('every language has every word English has, with the same blanks, and no more', () => {
  const plurals = ['characters'];
  for (const { code, tag } of others) {
    const table = tables[code];
    const shape = (t) =>
      [...texts(t)]
        .filter(([where]) => !plurals.includes(where.split('.')[0]))
        .map(([where, text]) => `${where}: ${blanks(text)}`);
    assert.deepEqual(shape(table), shape(english), code);
    // The plural forms: one for each category the language has, each
    // with its count.
    for (const key of plurals) {
      const categories = new Intl.PluralRules(tag).resolvedOptions().pluralCategories;
      assert.deepEqual(Object.keys(table[key]).sort(), [...categories].sort(), `${code} ${key}`);
      for (const text of Object.values(table[key])) {
        assert.deepEqual(blanks(text), ['count'], `${code} ${key}: ${text}`);
      }
    }
  }
});

test('no language has a word left in English', () => {
  for (const { code } of others) {
    assert.deepEqual(
      leftInEnglish(
        code,
        [...texts(tables[code])].map(([, text]) => text),
      ),
      [],
      code,
    );
  }
});

test('each language says each word whole: every blank filled, its plural chosen', () => {
  const question = {
    kind: 'question',
    question: 2,
    table: [
      [1, 2],
      [3, 4],
      [5, 6],
    ],
  };
  const closing = { kind: 'closing', number: 14 };
  const shown = [
    { mineIn: 2, answered: 2 },
    { mineIn: 1, answered: 3 },
    { mineIn: 3, answered: 3 },
  ];
  for (const { code } of words.languages) {
    const say = words.speaker(code, tables[code]);
    const all = [
      say.questionName(1),
      say.pileHeading(1, 1),
      say.pileHeading(2, 1),
      say.help(question, false),
      say.help(closing, false),
      say.help(closing, true),
      say.help(null, false),
      say.ignored(question),
      say.spoken(question),
      say.spoken(closing),
      say.longEcho('a', 'z', 1234567),
      say.caption(2, 3),
      say.says(14, [2, 3, 3]),
      say.mineSays(14, 14, shown),
      say.mineSays(14, 5, shown),
      say.mineSays(14, 99, shown),
      say.failed(say.noWebAssembly),
      ...[0, 1, 2].flatMap((k) => ['you', 'trick', 'me'].map((v) => say.step(k, 2, [14], v))),
      say.stepTitle(3),
      say.missed(5, shown),
      say.missed(undefined, shown),
      say.turnCaption(0, 1),
      say.turnSays(14, 14),
      say.turnSays(5, 14),
      say.turnSays(0, 14),
      say.sheet.puzzle(2),
      say.sayQuestion(3),
      say.sayReveal(14),
      say.copyOf('1.9.0'),
    ];
    for (const text of all) {
      assert.doesNotMatch(text, /[{}]|undefined|NaN/, `${code}: ${text}`);
    }
    // The missed question is named in the words of the language, not as
    // English's ordinal.
    assert.ok(say.missed(5, shown).includes(tables[code].ordinals[1]), code);
    assert.ok(say.longEcho('a', 'z', 1234567).includes('1'), code);
  }
  // Each plural as its language counts: Arabic's "few" for 103, "many"
  // for 111; English's one and other.
  const ar = words.speaker('ar', tables.ar);
  assert.ok(ar.longEcho('a', 'z', 103).endsWith('(103 أحرف)'));
  assert.ok(ar.longEcho('a', 'z', 111).endsWith('(111 حرفًا)'));
  assert.ok(words.speaker('en').longEcho('a', 'z', 1).endsWith('(1 character)'));
  // The digits of the tables beside them, in every language.
  assert.ok(ar.longEcho('a', 'z', 4194364).includes('4'));
});

test('the page starts in the language a reader wants, as their browser or the address asks', () => {
  for (const [wanted, code] of [
    [['pt-BR'], 'pt'],
    [['zh-CN'], 'zh'],
    [['ar'], 'ar'],
    [['de-AT', 'en'], 'de'],
    [['xx'], 'en'],
    [['xx', 'fr-CA'], 'fr'],
    [['HI-in'], 'hi'],
    [[], 'en'],
    [undefined, 'en'],
  ]) {
    assert.equal(words.best(wanted), code, JSON.stringify(wanted));
  }
  const packed = Object.fromEntries(
    others.map(({ code }) => [
      code,
      deflateRawSync(Buffer.from(JSON.stringify(tables[code]))).toString('base64'),
    ]),
  );
  // The address first, then the one kept from last time, then the
  // browser's; one the page does not speak is passed over.
  for (const [choice, code] of [
    [{ asked: 'fr', kept: 'de', wanted: ['es'] }, 'fr'],
    [{ asked: 'xx', kept: 'de', wanted: ['es'] }, 'de'],
    [{ asked: null, kept: 'xx', wanted: ['es'] }, 'es'],
    [{ asked: 'en', kept: 'de', wanted: ['es'] }, 'en'],
    [{ asked: null, kept: null, wanted: ['pt-BR'] }, 'pt'],
  ]) {
    const run = runs.create(null, false);
    runs.speakFirst(run, packed, choice);
    assert.equal(runs.view(run, 0).words.code, code, JSON.stringify(choice));
  }
  // A language the page holds broken is not spoken: the page stays in
  // the one it spoke.
  const run = runs.create(null, false);
  runs.speakFirst(run, { ...packed, de: 'not deflate' }, { asked: 'de', wanted: ['it'] });
  assert.equal(runs.view(run, 0).words.code, 'it');
  assert.equal(runs.speakIn(run, 'de'), false);
  assert.equal(runs.view(run, 0).words.code, 'it');
});

test('the built page holds each language but English packed, whole, in at most 6 KB', () => {
  const page = readFileSync(process.env.PILE_TRICK_PAGE, 'utf8');
  const data = page.match(/<script type="application\/json" id="languages">([^<]*)<\/script>/);
  assert.ok(data, 'the languages in the page');
  const packed = JSON.parse(data[1]);
  assert.deepEqual(Object.keys(packed).sort(), others.map(({ code }) => code).sort());
  for (const [code, text] of Object.entries(packed)) {
    assert.deepEqual(words.unpack(text), tables[code], code);
    const bytes = Buffer.byteLength(JSON.stringify({ [code]: text })) - 2;
    assert.ok(bytes <= 6 * 1024, `${code}: ${bytes} bytes in the page`);
  }
});
