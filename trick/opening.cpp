// SPDX-License-Identifier: MIT
#include "trick.h"

void scramble_grid(pile_grid& grid)
{
    for (std::int32_t count = 1; count < 2001; ++count) {
        // All four values are drawn whatever they turn out to be, so the
        // scramble always takes 8000 values from the generator.
        const std::int32_t row_a = draw(row_count);
        const std::int32_t row_b = draw(row_count);
        const std::int32_t pile_c = draw(pile_count);
        const std::int32_t pile_d = draw(pile_count);
        if (row_a != row_b && pile_c != pile_d)
            swap_cells(grid, pile_c, row_a, pile_d, row_b);
    }
}

void show_opening(const pile_grid& grid)
{
    print_table(grid);
    std::printf("\nChoose a number from a pile. And tell me in which pile it is:\n");
    print_pile_options();
}
