// SPDX-License-Identifier: MIT
// pile_trick: the three-pile mind-reading trick with the numbers 1 to 27.
#include "trick.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main()
{
    pile_grid working;
    pile_grid source;
    pile_grid display;
    std::int32_t choice = 0;
    std::int32_t spare = 0;

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    deal_grid(working);
    scramble_grid(working);
    show_opening(working);
    if (read_pile(choice) == EOF)
        return end_run(EOF);

    // Each re-deal leaves the chosen number a third as many rows to hide in.
    redeal(working, source, display, choice);
    if (read_pile(choice) == EOF)
        return end_run(EOF);
    redeal(working, source, display, choice);
    if (read_pile(choice) == EOF)
        return end_run(EOF);

    show_reveal(working, choice);
    return end_run(read_final(spare));
}
