#include "support.h"
#include "trick.h"

#include <cstdlib>
#include <set>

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

// The pile a spectator who watches number n names.
std::int32_t pile_of(const pile_grid& grid, std::int32_t n)
{
    std::int32_t pile = 0, row = 0;
    find_number(grid, n, pile, row);
    return pile;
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
                      {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}));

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
    EXPECT_EQ(sources.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PermutePiles, testing::Values(1u, 5u, 1000u, 1767225600u));

TEST(Redeal, ShowsTheRegatheredGridAndTheNextDrawsFollowShowAgainsSeed)
{
    pile_grid start;
    deal_grid(start);
    std::srand(3);
    scramble_grid(start);

    pile_grid working, source, display;
    std::string screen;
    pile_grid next_swaps;
    const unsigned seed = in_one_clock_second([&] {
        copy_grid(working, start);
        screen = printed_by([&] { redeal(working, source, display, 2); });
        copy_grid(next_swaps, start);
        permute_piles(next_swaps);
    });

    // The number in row k of the named pile now stands in row (k + 2) / 3.
    for (std::int32_t k = 1; k <= row_count; ++k)
        EXPECT_EQ(row_of(working, (k + 2) / 3).count(start[2][k]), 1u) << "row " << k;

    // The screen shows the working grid's piles, in disguise.
    pile_grid shown;
    ASSERT_NE(parse_table(screen, 0, shown), std::string::npos);
    EXPECT_TRUE(same_numbers_in_each_pile(shown, working));

    // Whatever comes next draws from the seed show_again took, after its
    // 594 values.
    pile_grid expected;
    copy_grid(expected, start);
    std::srand(seed);
    for (int i = 0; i < 594; ++i)
        std::rand();
    permute_piles(expected);
    EXPECT_TRUE(same_cells(next_swaps, expected));
}

// The trick's promise, for every cell the number can start in and every
// order the pile swaps of each re-deal can leave: a spectator who always
// names the pile showing the number finds it named in row 1 at the end.
TEST(Redeal, AlwaysBringsTheNumberToRowOneOfTheNamedPile)
{
    constexpr std::int32_t orders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                           {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    int cases = 0;
    for (std::int32_t number = 1; number <= 27; ++number)
        for (const auto& first : orders)
            for (const auto& second : orders) {
                pile_grid working, source;
                deal_grid(working);

                copy_grid(source, working);
                regather_piles(working, source, pile_of(working, number));
                reorder_piles(working, first);
                copy_grid(source, working);
                regather_piles(working, source, pile_of(working, number));
                reorder_piles(working, second);

                ASSERT_EQ(working[pile_of(working, number)][1], number)
                    << "number " << number;
                ++cases;
            }
    EXPECT_EQ(cases, 27 * 6 * 6);
}
