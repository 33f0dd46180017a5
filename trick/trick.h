// SPDX-License-Identifier: MIT
// The stages of one run of the trick, in the order main calls them.
#ifndef TRICK_H
#define TRICK_H

#include "pile_grid.h"

#include <cstdint>
#include <cstdio>

// Opening: 2000 random draws of two cells, exchanged when they differ in
// both row and pile.
void scramble_grid(pile_grid& grid);

// The first screen: the table itself, the instruction and the options.
void show_opening(const pile_grid& grid);

// Reads answers until one is 1, 2 or 3 and leaves it in choice.  Returns 1
// then, or EOF when the input ends first or standard output is lost.
int read_pile(std::int32_t& choice, std::FILE* in = stdin);

// Re-deal: the named pile is gathered into rows 1 to 3 and the other two
// into rows 4 to 6 and 7 to 9; from and to must be different grids.
void regather_piles(pile_grid& to, const pile_grid& from, std::int32_t choice);

// Re-deal: nine random draws of two piles, exchanged whole when they
// differ.
void permute_piles(pile_grid& grid);

// One whole re-deal of the working grid after the answer choice, ending
// with the next question on the screen.  source and display are the
// caller's scratch grids.
void redeal(pile_grid& working, pile_grid& source, pile_grid& display,
            std::int32_t choice);

// Disguise: 99 random draws of two rows inside each pile in turn, exchanged
// when they differ.
void shuffle_within_piles(pile_grid& grid);

// The question screen after a re-deal: the given grid with its rows
// shuffled inside each pile.  Reseeds the generator; never writes grid.
void show_again(const pile_grid& grid);

// The closing screen, naming row 1 of pile choice.
void show_reveal(const pile_grid& grid, std::int32_t choice);

// The last input, read only so the closing screen stays until the user is
// done with it: 1 for a number, 0 for anything else, EOF at end of input
// or when the closing screen could not be written.
int read_final(std::int32_t& spare, std::FILE* in = stdin);

// The exit status of a run whose output could not be written.
constexpr int output_lost = 2;

// Returns status, the run's own ending, once everything printed has
// reached standard output; otherwise says why on standard error and
// returns output_lost.  A run that ended because standard input failed,
// not because it ended, says that on standard error too, and keeps its
// status.  Nothing else is ever written there.
int end_run(int status);

#endif
