// SPDX-License-Identifier: MIT
// English's words, to find any left untranslated in another language:
// every word English's table holds, but those a language spells the
// same as its own (French "question", German "also"), the keys' names
// (Enter, Esc) and the names of things (WebAssembly, Hindi).
import english from '../../web/words/en.js';

export const spelledAlike = {
  es: ['no', 'a', 'base', 'manual', 'esc', 'hindi'],
  fr: [
    'question',
    'a',
    'on',
    'base',
    'ta',
    'case',
    's',
    'page',
    'secret',
    'licence',
    'hindi',
    'code',
  ],
  de: [
    'an',
    'enter',
    'trick',
    'such',
    'in',
    'browser',
    'da',
    'so',
    'also',
    'still',
    'esc',
    'hindi',
    'code',
  ],
  it: ['in', 'da', 'a', 'all', 'browser', 'i', 'base', 'no', 'esc', 'hindi'],
  pt: ['enter', 'no', 'a', 'da', 'base', 'move', 'manual', 'esc'],
  ar: ['enter', 'esc'],
  hi: ['enter', 'esc'],
  zh: ['esc'],
};

// The words of some texts, lower case, blanks, the program's name and
// the page's address's ?lang= left out.
export function wordsOf(texts) {
  const words = texts
    .join(' ')
    .replace(/\{\w+\}|pile_trick|WebAssembly|\?lang=\w*/g, ' ')
    .toLowerCase()
    .match(/\p{L}+/gu);
  return new Set(words || []);
}

// Each text of a table of words with where it is (its path of keys,
// 'steps.you.0'), the plural forms each a text of its own.
export function* texts(table, at = []) {
  for (const [key, value] of Object.entries(table)) {
    if (typeof value === 'string') {
      yield [[...at, key].join('.'), value];
    } else {
      yield* texts(value, [...at, key]);
    }
  }
}

const ours = wordsOf([...texts(english)].map(([, text]) => text));

// The words of texts in the language of code that are English's alone.
export function leftInEnglish(code, said) {
  const alike = spelledAlike[code] || [];
  return [...wordsOf(said)].filter((word) => ours.has(word) && !alike.includes(word));
}
