// SPDX-License-Identifier: MIT
#include "support.h"
#include "trick.h"

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace {

struct regather_case {
    std::int32_t choice;
    std::int32_t rows[9][3]; // piles 1, 2, 3 of rows 1 to 9
};

void PrintTo(const regather_case& c, std::ostream* os)
{
    *os << "answer " << c.choice;
}

// The three numbers of a row, in any order.
std::multiset<std::int32_t> row_of(const pile_grid& grid, std::int32_t row)
{
    return {grid[1][row], grid[2][row], grid[3][row]};
}

// Puts the piles in the given order: pile p takes what pile order[p - 1] held.
void reorder_piles(pile_grid& grid, const std::int32_t (&order)[3])
{
    pile_grid was;
    copy_grid(was, grid);
    for (std::int32_t pile = 1; pile <= pile_count; ++pile)
        for (std::int32_t row = 1; row <= row_count; ++row)
            grid[pile][row] = was[order[pile - 1]][row];
}

// The pile swaps drawn from the generator's next 18 values, replayed by
// hand: whenever the two piles drawn differ, they trade all nine cells.
void replay_pile_swaps(pile_grid& grid)
{
    for (int i = 0; i < 9; ++i) {
        const std::int32_t a = std::rand() % 3 + 1;
        const std::int32_t b = std::rand() % 3 + 1;
        if (a != b)
            for (std::int32_t row = 1; row <= row_count; ++row)
                std::swap(grid[a][row], grid[b][row]);
    }
}

// The pile a spectator who watches number n names; 0 if n is lost.
std::int32_t pile_of(const pile_grid& grid, std::int32_t n)
{
    std::int32_t pile = 0;
    std::int32_t row = 0;
    return find_number(grid, n, pile, row) ? pile : 0;
}

} // namespace

class Regather : public testing::TestWithParam<regather_case> {};

TEST_P(Regather, GathersTheNamedPileFirstRowByRow)
{
    const regather_case& c = GetParam();
    pile_grid dealt;
    pile_grid grid;
    deal_grid(dealt);
    regather_piles(grid, dealt, c.choice);
    for (std::int32_t row = 1; row <= row_count; ++row)
        for (std::int32_t pile = 1; pile <= pile_count; ++pile)
            EXPECT_EQ(grid[pile][row], c.rows[row - 1][pile - 1]) << "pile " << pile << ", row " << row;
}

INSTANTIATE_TEST_SUITE_P(FromADealtGrid, Regather, testing::Values(
    regather_case{1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9},
                      {10, 11, 12}, {13, 14, 15}, {16, 17, 18},
                      {19, 20, 21}, {22, 23, 24}, {25, 26, 27}}},
    regather_case{2, {{10, 11, 12}, {13, 14, 15}, {16, 17, 18},
                      {1, 2, 3}, {4, 5, 6}, {7, 8, 9},
                      {19, 20, 21}, {22, 23, 24}, {25, 26, 27}}},
    regather_case{3, {{19, 20, 21}, {22, 23, 24}, {25, 26, 27},
                      {10, 11, 12}, {13, 14, 15}, {16, 17, 18},
                      {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}),
    [](const testing::TestParamInfo<regather_case>& info) {
        return "answer_" + std::to_string(info.param.choice);
    });

class PermutePiles : public testing::TestWithParam<unsigned> {};

TEST_P(PermutePiles, TakesEighteenValuesAndMovesOnlyWholePiles)
{
    const unsigned seed = GetParam();
    pile_grid before;
    deal_grid(before);
    std::srand(99);
    scramble_grid(before);
    pile_grid grid;
    copy_grid(grid, before);

    std::srand(seed);
    permute_piles(grid);
    const int next = std::rand();
    EXPECT_EQ(next, rand_at(seed, 19));

    std::set<std::int32_t> sources;
    for (std::int32_t pile = 1; pile <= pile_count; ++pile) {
        std::int32_t source = 1;
        while (source <= pile_count && grid[pile][1] != before[source][1])
            ++source;
        ASSERT_LE(source, pile_count);
        for (std::int32_t row = 1; row <= row_count; ++row)
            EXPECT_EQ(grid[pile][row], before[source][row]);
        sources.insert(source);
    }
    EXPECT_EQ(sources.size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PermutePiles, testing::Values(1U, 5U, 1000U, 1767225600U),
                         testing::PrintToStringParamName());

// Over many seeds, so that every way the draws can fall turns up.
TEST(PileSwaps, TradeTwoWholePilesWheneverTheTwoDrawsDiffer)
{
    pile_grid before;
    deal_grid(before);
    std::srand(99);
    scramble_grid(before);
    int moved = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        pile_grid grid;
        pile_grid expected;
        copy_grid(grid, before);
        copy_grid(expected, before);
        std::srand(seed);
        permute_piles(grid);
        std::srand(seed);
        replay_pile_swaps(expected);
        ASSERT_TRUE(same_cells(grid, expected)) << "seed " << seed;
        moved += same_cells(grid, before) ? 0 : 1;
    }
    // Most seeds leave the piles in a new order; a re-deal that never
    // swapped would show here too.
    EXPECT_GT(moved, 50);
}

TEST(Redeal, GathersThenSwapsPilesAsDrawnAndTheNextDrawsFollowShowAgainsSeed)
{
    pile_grid start;
    deal_grid(start);
    std::srand(3);
    scramble_grid(start);

    // A seed whose swaps do move piles, whatever generator stands behind
    // rand on this platform.
    pile_grid gathered;
    pile_grid expected;
    regather_piles(gathered, start, 2);
    unsigned seed = 0;
    do {
        copy_grid(expected, gathered);
        std::srand(++seed);
        replay_pile_swaps(expected);
    } while (same_cells(expected, gathered));

    pile_grid working;
    pile_grid source;
    pile_grid display;
    std::string screen;
    pile_grid next_swaps;
    const clock_span span = seconds_spanned_by([&] {
        copy_grid(working, start);
        std::srand(seed);
        screen = printed_by([&] { redeal(working, source, display, 2); });
        copy_grid(next_swaps, start);
        permute_piles(next_swaps);
    });

    // The working grid is the regathered one with the drawn swaps made.
    EXPECT_TRUE(same_cells(working, expected));

    // The number in row k of the named pile now stands in row (k + 2) / 3.
    for (std::int32_t k = 1; k <= row_count; ++k)
        EXPECT_EQ(row_of(working, (k + 2) / 3).count(start[2][k]), 1U) << "row " << k;

    // The screen shows the working grid's piles, in disguise.
    pile_grid shown;
    ASSERT_NE(parse_table(screen, 0, shown), std::string::npos);
    EXPECT_TRUE(same_numbers_in_each_pile(shown, working));

    // Whatever comes next draws from the seed show_again took, after its
    // 594 values.
    EXPECT_TRUE(some_second_of(span, [&](unsigned seed) {
        copy_grid(expected, start);
        std::srand(seed);
        for (int i = 0; i < 594; ++i)
            std::rand();
        replay_pile_swaps(expected);
        return same_cells(next_swaps, expected);
    })) << none_explains(span);
}

// The trick's promise, for every cell the number can start in and every
// order the pile swaps of each re-deal can leave: a spectator who always
// names the pile showing the number finds it named in row 1 at the end.
TEST(Redeal, AlwaysBringsTheNumberToRowOneOfTheNamedPile)
{
    constexpr std::int32_t orders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                           {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    for (std::int32_t number = 1; number <= 27; ++number)
        for (const auto& first : orders)
            for (const auto& second : orders) {
                pile_grid working;
                pile_grid source;
                deal_grid(working);

                std::int32_t named = pile_of(working, number);
                copy_grid(source, working);
                regather_piles(working, source, named);
                reorder_piles(working, first);
                named = pile_of(working, number);
                ASSERT_NE(named, 0) << "number " << number << " was lost";
                copy_grid(source, working);
                regather_piles(working, source, named);
                reorder_piles(working, second);

                named = pile_of(working, number);
                ASSERT_NE(named, 0) << "number " << number << " was lost";
                ASSERT_EQ(working[named][1], number) << "number " << number;
            }
}
