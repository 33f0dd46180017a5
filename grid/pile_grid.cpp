// SPDX-License-Identifier: MIT
#include "pile_grid.h"

#include <cstdio>
#include <cstdlib>

// Works on the caller's grid in loops over piles and rows from 1 up, and keeps no state but that
// of the C library's generator, which draw advances. swap_piles is built from swap_cells; the two
// print functions write to standard output without flushing it.
void deal_grid(pile_grid& grid)
{
    std::int32_t next = 1;
    for (std::int32_t pile = 1; pile <= pile_count; ++pile)
        for (std::int32_t row = 1; row <= row_count; ++row)
            grid[pile][row] = next++;
}

void copy_grid(pile_grid& to, const pile_grid& from)
{
    for (std::int32_t pile = 1; pile <= pile_count; ++pile)
        for (std::int32_t row = 1; row <= row_count; ++row)
            to[pile][row] = from[pile][row];
}

void swap_cells(pile_grid& grid, std::int32_t pile_a, std::int32_t row_a,
                std::int32_t pile_b, std::int32_t row_b)
{
    // Naming the same cell twice changes nothing: held puts back the value it took.
    const std::int32_t held = grid[pile_a][row_a];
    grid[pile_a][row_a] = grid[pile_b][row_b];
    grid[pile_b][row_b] = held;
}

void swap_piles(pile_grid& grid, std::int32_t pile_a, std::int32_t pile_b)
{
    for (std::int32_t row = 1; row <= row_count; ++row)
        swap_cells(grid, pile_a, row, pile_b, row);
}

// The plain remainder, bias and all: every shuffle is defined by the values
// it draws, and one call must take exactly one of them.
std::int32_t draw(std::int32_t n)
{
    // With n = 3, a value of 8 gives 8 % 3 + 1 = 3; n must not be 0.
    return std::rand() % n + 1;
}

void print_table(const pile_grid& grid)
{
    std::printf("P1\tP2\tP3\n-------------------------------------------\n");
    // Piles are columns on the screen, so the rows form the outer loop.
    for (std::int32_t row = 1; row <= row_count; ++row) {
        for (std::int32_t pile = 1; pile <= pile_count; ++pile)
            std::printf("%2d\t", static_cast<int>(grid[pile][row]));
        std::printf("\n");
    }
}

void print_pile_options()
{
    std::printf("If it's in pile 1 type 1 and press ENTER\n");
    std::printf("If it's in pile 2 type 2 and press ENTER\n");
    std::printf("If it's in pile 3 type 3 and press ENTER\n\n");
}
