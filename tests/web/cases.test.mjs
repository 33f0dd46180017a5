// SPDX-License-Identifier: MIT
// The browser cases that CMake registers (cases.txt) are the cases that
// the files of cases/ define: a case defined but never registered would
// pass unseen, and one registered but defined nowhere fails only in a
// browser.
//   node --test cases.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';

const here = new URL('.', import.meta.url);

// Each topic of cases.txt, with the cases it names.
function listed(text) {
  return Object.fromEntries(
    text
      .split('\n')
      .filter((line) => line.trim() && !line.startsWith('#'))
      .map((line) => {
        const [topic, cases] = line.split(':');
        return [topic.trim(), cases.trim().split(/\s+/)];
      }),
  );
}

test('every case a file of cases/ defines is registered, and every case registered is defined', async () => {
  const registered = listed(readFileSync(new URL('cases.txt', here), 'utf8'));
  const files = readdirSync(new URL('cases/', here))
    .filter((name) => name.endsWith('.mjs'))
    .map((name) => name.slice(0, -4))
    .sort();
  assert.deepEqual(Object.keys(registered).sort(), files, 'the topics: the files of cases/');
  for (const topic of files) {
    const { cases } = await import(new URL(`cases/${topic}.mjs`, here));
    assert.deepEqual(
      [...registered[topic]].sort(),
      Object.keys(cases).sort(),
      `the cases of ${topic}`,
    );
  }
});
