// SPDX-License-Identifier: MIT
// The pile grid: 27 numbers laid out as three piles of nine, the few
// operations every stage of the trick is built from, and the table and
// pile options that every question screen shows.
#ifndef PILE_GRID_H
#define PILE_GRID_H

#include <cstdint>

// Piles 1 to 3 and rows 1 to 9 are addressed exactly as the screen numbers
// them, so pile 0 and row 0 exist in storage but are never read or written.
constexpr std::int32_t pile_count = 3;
constexpr std::int32_t row_count = 9;

using pile_grid = std::int32_t[pile_count + 1][row_count + 1];

// Fills pile 1 with 1 to 9 from the top, pile 2 with 10 to 18, pile 3 with
// 19 to 27.
void deal_grid(pile_grid& grid);

// Copies the 27 used cells, destination first as in memcpy.
void copy_grid(pile_grid& to, const pile_grid& from);

void swap_cells(pile_grid& grid, std::int32_t pile_a, std::int32_t row_a,
                std::int32_t pile_b, std::int32_t row_b);

// The two piles trade all nine numbers; every number keeps its row.
void swap_piles(pile_grid& grid, std::int32_t pile_a, std::int32_t pile_b);

// 1 to n from exactly one value of the C library's generator.
std::int32_t draw(std::int32_t n);

void print_table(const pile_grid& grid);
void print_pile_options();

#endif
