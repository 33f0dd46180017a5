// SPDX-License-Identifier: MIT
// The program itself, compiled to WebAssembly, run for one run of the
// page in an instance of its own, so that each starts afresh and takes
// its seed from the clock anew.  What it writes goes to the run, and its
// reads ask the run; the page is told of each.  Plain JavaScript,
// inlined into the page at build time after the run, and used by the
// tests in Node with the page's own program.
var pileTrickProgram = (function () {
  'use strict';
  var runs = typeof pileTrickRun === 'object' ? pileTrickRun : require('./run.js');

  // Runs the program (made by create, Emscripten's factory) for run, and
  // tells on: wrote(text, first) for what it wrote, waits() each time it
  // waits for the player, ended(starts), whether the next run starts at
  // once, and failed(why); now() is the page's clock.
  function start(create, run, on) {
    var decoder = new TextDecoder();
    create({
      noInitialRun: true,
      writeOutput: function (fd, bytes) {
        var text = decoder.decode(bytes);
        if (fd !== 1) {
          console.error(text);
        } else {
          on.wrote(text, runs.wrote(run, text));
        }
      },
      readInput: function (room, give) {
        if (runs.asks(run, room, give, on.now())) {
          on.waits();
        }
      },
    }).then(function (program) {
      return program.ccall('main', 'number', [], [], { async: true });
    }).then(function (status) {
      on.ended(runs.ended(run, status));
    }, function (error) {
      runs.failed(run, String(error && error.message || error));
      on.failed();
    });
  }

  return { start: start };
})();
if (typeof module === 'object') {
  module.exports = pileTrickProgram;
}
