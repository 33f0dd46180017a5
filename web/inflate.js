// SPDX-License-Identifier: MIT
// Inflate: raw deflate data (RFC 1951), as Node's zlib packs the page's
// languages at build time, made whole again in one call, at once, in any
// browser (DecompressionStream is neither everywhere nor synchronous).
// Only data the build packed ever reaches it; still, data that ends too
// soon or names a code no table has throws, and never reads past the
// end of its arrays.

// The base length or distance of each code, and its extra bits.
const lengthBase = [
  3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131,
  163, 195, 227, 258,
];
const lengthExtra = [
  0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0,
];
const distanceBase = [
  1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049,
  3073, 4097, 6145, 8193, 12289, 16385, 24577,
];
const distanceExtra = [
  0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13,
];
// The order in which a dynamic block gives its code lengths' lengths.
const lengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

// A canonical Huffman code from each symbol's code length: how many
// codes there are of each length, and the symbols in code order.
function code(lengths) {
  const counts = new Array(16).fill(0);
  for (const length of lengths) {
    counts[length]++;
  }
  counts[0] = 0;
  const offsets = [0, 0];
  for (let n = 1; n < 15; n++) {
    offsets.push(offsets[n] + counts[n]);
  }
  const symbols = new Array(lengths.length);
  lengths.forEach((length, symbol) => {
    if (length) {
      symbols[offsets[length]++] = symbol;
    }
  });
  return { counts, symbols };
}

// The fixed codes of a block that brings none of its own.
const fixedLengths = code(
  Array.from({ length: 288 }, (_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8)),
);
const fixedDistances = code(new Array(30).fill(5));

export function inflate(input) {
  const out = [];
  let at = 0; // the next bit, counted from the first byte's lowest
  const bit = () => {
    if (at >> 3 >= input.length) {
      throw new Error('inflate: the data ends too soon');
    }
    const b = (input[at >> 3] >> (at & 7)) & 1;
    at++;
    return b;
  };
  const bits = (n) => {
    let value = 0;
    for (let k = 0; k < n; k++) {
      value |= bit() << k;
    }
    return value;
  };
  // One symbol of a code, read a bit at a time, its codes the first of
  // each length upwards.
  const symbol = (huffman) => {
    let first = 0;
    let index = 0;
    let value = 0;
    for (let length = 1; length < 16; length++) {
      value |= bit();
      const count = huffman.counts[length];
      if (value - first < count) {
        return huffman.symbols[index + value - first];
      }
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    throw new Error('inflate: a code no table has');
  };

  let last = 0;
  while (!last) {
    last = bit();
    const type = bits(2);
    if (type === 0) {
      // Stored: from the next byte, a length, its complement, the bytes.
      at = (at + 7) & ~7;
      const length = bits(16);
      bits(16);
      for (let k = 0; k < length; k++) {
        out.push(bits(8));
      }
      continue;
    }
    let lengths = fixedLengths;
    let distances = fixedDistances;
    if (type === 2) {
      const literals = bits(5) + 257;
      const dists = bits(5) + 1;
      const codeLengths = new Array(19).fill(0);
      const given = bits(4) + 4;
      for (let k = 0; k < given; k++) {
        codeLengths[lengthOrder[k]] = bits(3);
      }
      const lengthCode = code(codeLengths);
      const all = [];
      while (all.length < literals + dists) {
        const s = symbol(lengthCode);
        if (s < 16) {
          all.push(s);
        } else if (s === 16) {
          if (!all.length) {
            throw new Error('inflate: a repeat of nothing');
          }
          all.push(...new Array(3 + bits(2)).fill(all[all.length - 1]));
        } else {
          all.push(...new Array(s === 17 ? 3 + bits(3) : 11 + bits(7)).fill(0));
        }
      }
      lengths = code(all.slice(0, literals));
      distances = code(all.slice(literals, literals + dists));
    } else if (type !== 1) {
      throw new Error('inflate: a block of no known type');
    }
    for (let s = symbol(lengths); s !== 256; s = symbol(lengths)) {
      if (s < 256) {
        out.push(s);
        continue;
      }
      // A length, its extra bits, then a distance, and its extra bits.
      const l = s - 257;
      if (l >= lengthBase.length) {
        throw new Error('inflate: a code no table has');
      }
      const length = lengthBase[l] + bits(lengthExtra[l]);
      const d = symbol(distances);
      if (d >= distanceBase.length) {
        throw new Error('inflate: a code no table has');
      }
      const distance = distanceBase[d] + bits(distanceExtra[d]);
      if (distance > out.length) {
        throw new Error('inflate: a distance before the start');
      }
      for (let k = 0; k < length; k++) {
        out.push(out[out.length - distance]);
      }
    }
  }
  return Uint8Array.from(out);
}
