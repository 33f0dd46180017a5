// SPDX-License-Identifier: MIT
#include "support.h"

#include <cstdlib>
#include <set>

// Checks the grid helpers cell by cell, mostly against a fresh deal, whose contents follow from a
// formula: pile 2, row 4 holds (2 - 1) * 9 + 4 = 13. Swaps are checked by where those numbers end
// up, random draws by replaying the generator from the same seed, and printing by comparing
// captured text. Piles and rows count from 1, so index 0 of each is spare.
TEST(Grid, DealFillsPilesTopToBottomInOrder)
{
    pile_grid grid;
    deal_grid(grid);
    for (std::int32_t pile = 1; pile <= pile_count; ++pile)
        for (std::int32_t row = 1; row <= row_count; ++row)
            EXPECT_EQ(grid[pile][row], (pile - 1) * 9 + row) << pile << "," << row;
}

TEST(Grid, CopyTakesTheUsedCellsAndTouchesNothingElse)
{
    pile_grid from;
    pile_grid to;
    // No dealt cell is -7, so a spare cell that copy_grid writes a dealt number to shows up below.
    for (auto& pile : to)
        for (auto& cell : pile)
            cell = -7;
    deal_grid(from);
    copy_grid(to, from);
    EXPECT_TRUE(same_cells(to, from));
    for (std::int32_t i = 0; i <= row_count; ++i)
        EXPECT_EQ(to[0][i], -7);
    for (std::int32_t i = 0; i <= pile_count; ++i)
        EXPECT_EQ(to[i][0], -7);
}

TEST(Grid, SwapCellsExchangesExactlyTwoCells)
{
    pile_grid grid;
    deal_grid(grid);
    swap_cells(grid, 1, 2, 3, 9);
    // The deal put 2 at pile 1, row 2 and 2 * 9 + 9 = 27 at pile 3, row 9.
    EXPECT_EQ(grid[1][2], 27);
    EXPECT_EQ(grid[3][9], 2);
    for (std::int32_t pile = 1; pile <= pile_count; ++pile)
        for (std::int32_t row = 1; row <= row_count; ++row)
            if (const bool swapped = (pile == 1 && row == 2) || (pile == 3 && row == 9); !swapped) {
                EXPECT_EQ(grid[pile][row], (pile - 1) * 9 + row);
            }
}

TEST(Grid, SwapPilesTradesWholePilesAndKeepsRows)
{
    pile_grid grid;
    deal_grid(grid);
    swap_piles(grid, 3, 1);
    for (std::int32_t row = 1; row <= row_count; ++row) {
        EXPECT_EQ(grid[1][row], 18 + row);
        EXPECT_EQ(grid[2][row], 9 + row);
        EXPECT_EQ(grid[3][row], row);
    }
}

TEST(Grid, AnySequenceOfSwapsKeepsEachNumberOnce)
{
    pile_grid grid;
    deal_grid(grid);
    std::srand(42);
    for (int i = 0; i < 5000; ++i) {
        const std::int32_t pa = draw(3);
        const std::int32_t ra = draw(9);
        const std::int32_t pb = draw(3);
        const std::int32_t rb = draw(9);
        // Only a cell paired with itself is skipped; two cells sharing a row or a pile are still
        // swapped.
        if (pa != pb || ra != rb)
            swap_cells(grid, pa, ra, pb, rb);
        const std::int32_t a = draw(3);
        const std::int32_t b = draw(3);
        if (a != b)
            swap_piles(grid, a, b);
    }
    EXPECT_TRUE(holds_each_number_once(grid));
}

class Draw : public testing::TestWithParam<std::int32_t> {};

// draw must be the plain remainder of one generator value per call: each
// shuffle's outcome is defined by the values it takes.
TEST_P(Draw, IsOneGeneratorValueReducedToOneToN)
{
    const std::int32_t n = GetParam();
    constexpr unsigned seed = 2026;
    constexpr int count = 2000;
    int raw[count];
    std::srand(seed);
    for (int& value : raw)
        value = std::rand();

    // Seeding again rewinds the generator, so draw meets the recorded values in turn. A draw that
    // took two values, or none, would fall out of step with raw.
    std::srand(seed);
    std::set<std::int32_t> seen;
    for (const int value : raw) {
        const std::int32_t got = draw(n);
        // A raw value of 14 gives 14 % 9 + 1 = 6 for rows and 14 % 3 + 1 = 3 for piles.
        ASSERT_EQ(got, value % n + 1);
        seen.insert(got);
    }
    // With n distinct results, the smallest 1 and the largest n, every number in the range has
    // come up.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), n);
}

INSTANTIATE_TEST_SUITE_P(PileAndRow, Draw, testing::Values(3, 9),
                         testing::PrintToStringParamName());

TEST(Grid, TableOfADealtGridIsExact)
{
    pile_grid grid;
    deal_grid(grid);
    EXPECT_EQ(printed_by([&] { print_table(grid); }), dealt_table);
}

TEST(Grid, PileOptionsAreExact)
{
    EXPECT_EQ(printed_by([] { print_pile_options(); }), pile_options);
}
