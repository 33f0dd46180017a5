// SPDX-License-Identifier: MIT
#include "trick.h"

#include <cstdlib>
#include <ctime>

void shuffle_within_piles(pile_grid& grid)
{
    for (std::int32_t pile = 1; pile <= pile_count; ++pile) {
        for (std::int32_t count = 1; count < 100; ++count) {
            const std::int32_t row_a = draw(row_count);
            const std::int32_t row_b = draw(row_count);
            if (row_a != row_b)
                swap_cells(grid, pile, row_a, pile, row_b);
        }
    }
}

void show_again(const pile_grid& grid)
{
    pile_grid shown;

    // A fresh seed each time; the caller's next draws follow from it too.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    copy_grid(shown, grid);
    // No number leaves its pile, so the pile the user names from this
    // screen is the pile that holds the number in the working grid; only
    // the gathered order inside each pile is hidden.
    shuffle_within_piles(shown);

    // Twenty-two line ends scroll the last screen, and its order, out of
    // sight.
    std::printf("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
    print_table(shown);
    std::printf("\n Tell me again in which pile it is:\n");
    print_pile_options();
}
