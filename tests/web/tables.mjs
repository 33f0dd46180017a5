// SPDX-License-Identifier: MIT
// A question's table read as a person reads the screen, apart from the
// page's own reader: the nine lines under the heading and its rule,
// three numbers each; and the pile that holds a number.  Every test
// that needs to know where a number stands asks here.

// The piles of the table a question screen's text begins with, each
// top to bottom.
export function tableOf(screen) {
  const rows = screen
    .split('\n')
    .slice(2, 11)
    .map((line) => line.split('\t').slice(0, 3).map(Number));
  return [0, 1, 2].map((pile) => rows.map((cells) => cells[pile]));
}

// The pile (from 1) of a table that holds number, or 0.
export function pileOf(table, number) {
  return table.findIndex((numbers) => numbers.includes(number)) + 1;
}

// The numbers in every pile answered of a game's tables (each its piles
// and the pile answered, shaded): as the trick finds it, one number.
export function inEveryAnswered(tables) {
  const [first] = tables;
  return first.piles[first.shaded - 1].filter((number) =>
    tables.every((table) => table.piles[table.shaded - 1].includes(number)),
  );
}
