// SPDX-License-Identifier: MIT
// The program's output read as the screens it shows, for the page that
// is its terminal: the page draws what these say, and keeps no reading
// of its own.  Plain JavaScript, inlined into the page at build time,
// and loaded by the tests in Node.
var pileTrickScreens = (function () {
  'use strict';
  // Each question screen begins with the table's heading and its rule,
  // then nine rows of three numbers, each ended by a tab; the closing
  // screen begins with its own heading, and names the number on the
  // drawing's fourth line.
  var heading = 'P1\tP2\tP3\n';
  var closing = ' Your number is :';
  var row = /^( ?[0-9]{1,2})\t( ?[0-9]{1,2})\t( ?[0-9]{1,2})\t$/;

  // The table of the question screen at start: its three piles, each top
  // to bottom; and where each of its cells stands in the output, so that
  // the page can draw the piles without reading the text again.  A cell
  // is a heading (row 0) or a number (rows 1 to 9) with the tab after
  // it (the heading line's last has none), from at up to to.  Null while
  // the nine rows are not all written.
  function tableAt(output, start) {
    var lines = output.slice(start).split('\n');
    if (lines.length < 12) {
      return null;
    }
    var piles = [[], [], []];
    var cells = [];
    var begins = start;
    lines.slice(0, 11).forEach(function (line, r) {
      var at = begins;
      if (r !== 1) {
        line.split('\t').slice(0, 3).forEach(function (text, p) {
          var to = at + text.length + (r > 0 || p < 2 ? 1 : 0);
          cells.push({ pile: p + 1, row: Math.max(0, r - 1), at: at, to: to });
          at = to;
        });
      }
      begins += line.length + 1;
    });
    for (var r = 2; r < 11; r++) {
      var numbers = row.exec(lines[r]);
      if (!numbers) {
        return null;
      }
      for (var p = 0; p < 3; p++) {
        piles[p].push(Number(numbers[p + 1]));
      }
    }
    return { piles: piles, cells: cells, end: begins };
  }

  // The number the closing screen at start names, in columns 38 and 39
  // of the drawing's fourth line, below the heading and a blank line; or
  // null while that line is not yet written.
  function namedAt(output, start) {
    var lines = output.slice(start).split('\n');
    var digits = lines.length > 6 ? /^ ?([0-9]{1,2})$/.exec(lines[5].slice(37, 39)) : null;
    return digits ? Number(digits[1]) : null;
  }

  // read(output): every screen the output holds, in order: a question,
  // counted from 1, with its table, its cells and where the table ends;
  // then the closing screen with the number it names.  Each says where in
  // the output it begins.
  function read(output) {
    var screens = [];
    var at = 0;
    for (;;) {
      var question = output.indexOf(heading, at);
      var reveal = output.indexOf(closing, at);
      if (question >= 0 && (reveal < 0 || question < reveal)) {
        var table = tableAt(output, question);
        screens.push({ kind: 'question', question: screens.length + 1, start: question,
                       table: table && table.piles, cells: table && table.cells, end: table && table.end });
        at = question + heading.length;
      } else if (reveal >= 0) {
        screens.push({ kind: 'closing', start: reveal, number: namedAt(output, reveal) });
        return screens;
      } else {
        return screens;
      }
    }
  }

  // The pile (counted from 1) that holds number in a table, or 0.
  function pileOf(table, number) {
    return table.findIndex(function (numbers) { return numbers.indexOf(number) >= 0; }) + 1;
  }

  // The pile answered at each question of a game that the closing screen
  // ended: the pile that holds the number named.  By the trick, that
  // number is the one that all three answered piles share, so these are
  // the piles the program took, whatever was typed.
  function answered(screens) {
    var last = screens[screens.length - 1];
    if (!last || last.kind !== 'closing') {
      return [];
    }
    return screens.slice(0, -1).map(function (screen) { return pileOf(screen.table, last.number); });
  }

  return { read: read, pileOf: pileOf, answered: answered };
})();
if (typeof module === 'object') {
  module.exports = pileTrickScreens;
}
