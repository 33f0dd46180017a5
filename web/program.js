// SPDX-License-Identifier: MIT
// The program itself, compiled to WebAssembly, run for one run of the
// page in an instance of its own, so that each starts afresh and takes
// its seed from the clock anew.  What it writes goes to the run, and its
// reads ask the run; the page is told of each.
import * as runs from './run.js';

// Runs the program (made by create, Emscripten's factory) for run, and
// tells on: wrote(text, first) for what it wrote, waits() each time it
// waits for the player, ended(starts), whether the next run starts at
// once, and failed() where it could not run; now() is the page's clock,
// and seconds, if given, the second the program takes for its own.
export function start(create, run, on) {
  const decoder = new TextDecoder();
  create({
    noInitialRun: true,
    seconds: on.seconds,
    writeOutput(fd, bytes) {
      const text = decoder.decode(bytes);
      if (fd !== 1) {
        console.error(text);
      } else {
        on.wrote(text, runs.wrote(run, text));
      }
    },
    readInput(room, give) {
      if (runs.asks(run, room, give, on.now())) {
        on.waits();
      }
    },
  })
    .then((program) => program.ccall('main', 'number', [], [], { async: true }))
    .then(
      (status) => on.ended(runs.ended(run, status)),
      (error) => {
        runs.failed(run, String((error && error.message) || error));
        on.failed();
      },
    );
}
