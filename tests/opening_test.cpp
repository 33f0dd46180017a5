// SPDX-License-Identifier: MIT
#include "support.h"
#include "trick.h"

#include <cstdlib>

// Checks the first screen's exact text, then the scramble behind it for several seeds. The
// scramble tests deal first and seed just before scramble_grid, so its outcome depends on the seed
// alone.
TEST(Opening, FirstScreenIsTheTableThenTheInstructionAndOptions)
{
    pile_grid grid;
    deal_grid(grid);
    EXPECT_EQ(printed_by([&] { show_opening(grid); }), dealt_table + opening_question + pile_options);
}

class Scramble : public testing::TestWithParam<unsigned> {};

TEST_P(Scramble, TakesFourValuesForEachOfItsTwoThousandDraws)
{
    const unsigned seed = GetParam();
    pile_grid grid;
    deal_grid(grid);
    std::srand(seed);
    scramble_grid(grid);
    const int next = std::rand();
    // 2000 rounds of four values use up 8000, so the next is the 8001st. Rounds that swap nothing
    // must still take their four.
    EXPECT_EQ(next, rand_at(seed, 8001));
    EXPECT_TRUE(holds_each_number_once(grid));
}

// Replays the seed's values in the order row a, row b, pile c, pile d and
// swaps only two cells that differ in both row and pile.
TEST_P(Scramble, SwapsCellsOfDifferentRowsAndPilesInDrawOrder)
{
    const unsigned seed = GetParam();
    pile_grid expected;
    deal_grid(expected);
    std::srand(seed);
    for (int i = 0; i < 2000; ++i) {
        // Separate statements fix the order of the calls. Values 10, 3, 4, 2 give rows 2 and 4,
        // piles 2 and 3: on a fresh deal, 11 and 22 change places.
        const std::int32_t a = std::rand() % 9 + 1;
        const std::int32_t b = std::rand() % 9 + 1;
        const std::int32_t c = std::rand() % 3 + 1;
        const std::int32_t d = std::rand() % 3 + 1;
        if (a != b && c != d) {
            const std::int32_t held = expected[c][a];
            expected[c][a] = expected[d][b];
            expected[d][b] = held;
        }
    }

    pile_grid grid;
    deal_grid(grid);
    std::srand(seed);
    scramble_grid(grid);
    EXPECT_TRUE(same_cells(grid, expected));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Scramble, testing::Values(1U, 7U, 1767225600U),
                         testing::PrintToStringParamName());
