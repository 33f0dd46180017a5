// SPDX-License-Identifier: MIT
// The native program the page is held against (reference.cpp, built
// with the page's clock and rand), run at once on all its input.
import { spawnSync } from 'node:child_process';

// What the reference program writes for this input at the clock's given
// second, and its status as the page's main returns it (-1, not 255).
export function native(reference, input, seconds) {
  const run = spawnSync(reference, [], {
    input,
    env: { PILE_TRICK_CLOCK: String(seconds) },
    maxBuffer: 1 << 26,
  });
  if (run.error) throw run.error;
  return { output: run.stdout.toString('latin1'), status: run.status === 255 ? -1 : run.status };
}
