// SPDX-License-Identifier: MIT
#include "trick.h"

void regather_piles(pile_grid& to, const pile_grid& from, std::int32_t choice)
{
    // The named pile goes first; the order of the other two is fixed too,
    // since it decides which of them is gathered second.
    constexpr std::int32_t others[pile_count + 1][2] = {{0, 0}, {2, 3}, {1, 3}, {2, 1}};
    const std::int32_t sources[3] = {choice, others[choice][0], others[choice][1]};

    // Each source pile is dealt out across a band of three rows, left to
    // right and top to bottom, so its row k lands in row (k + 2) / 3 of
    // the band: that is what narrows the chosen number's rows.
    std::int32_t k = 0;
    for (std::int32_t row = 1; row <= row_count; ++row) {
        if ((row - 1) % 3 == 0)
            k = 0;
        const std::int32_t source = sources[(row - 1) / 3];
        for (std::int32_t pile = 1; pile <= pile_count; ++pile)
            to[pile][row] = from[source][++k];
    }
}

void permute_piles(pile_grid& grid)
{
    for (std::int32_t count = 1; count < 10; ++count) {
        const std::int32_t pile_a = draw(pile_count);
        const std::int32_t pile_b = draw(pile_count);
        if (pile_a != pile_b)
            swap_piles(grid, pile_a, pile_b);
    }
}

void redeal(pile_grid& working, pile_grid& source, pile_grid& display,
            std::int32_t choice)
{
    copy_grid(source, working);
    regather_piles(working, source, choice);
    permute_piles(working);
    copy_grid(display, working);
    show_again(display);
}
