// SPDX-License-Identifier: MIT
// Packs the page's languages but English (which the script holds) for
// the page: each language's table of words as JSON, deflated and in
// base 64, together one JSON object by language code, which the page
// holds as data and unpacks only the language it speaks.
//   node pack.mjs OUTPUT words/es.js words/fr.js …
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { deflateRawSync, constants } from 'node:zlib';

const [output, ...tables] = process.argv.slice(2);
const packed = {};
for (const file of tables) {
  const code = path.basename(file, '.js');
  const { default: table } = await import(pathToFileURL(path.resolve(file)));
  const json = Buffer.from(JSON.stringify(table));
  packed[code] = deflateRawSync(json, { level: constants.Z_BEST_COMPRESSION }).toString('base64');
}
writeFileSync(output, JSON.stringify(packed));
