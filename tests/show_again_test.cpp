// SPDX-License-Identifier: MIT
#include "support.h"
#include "trick.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {

class ShowAgain : public testing::Test {
protected:
    void SetUp() override
    {
        deal_grid(given);
        std::srand(11);
        scramble_grid(given);
        copy_grid(original, given);
    }

    pile_grid given;
    pile_grid original;
};

} // namespace

TEST_F(ShowAgain, ShowsEachPileShuffledInsideItselfAndLeavesItsGridAlone)
{
    const std::string screen = printed_by([&] { show_again(given); });
    EXPECT_TRUE(same_cells(given, original));

    pile_grid shown;
    ASSERT_NE(parse_table(screen, 0, shown), std::string::npos);
    EXPECT_TRUE(same_numbers_in_each_pile(shown, given));
}

TEST_F(ShowAgain, ScreenIsAScrollThenTheTableThenTheQuestion)
{
    const std::string screen = printed_by([&] { show_again(given); });
    pile_grid shown;
    ASSERT_NE(parse_table(screen, 0, shown), std::string::npos);
    const std::string table = printed_by([&] { print_table(shown); });
    EXPECT_EQ(screen, std::string(22, '\n') + table + again_question + pile_options);
}

// The documents promise that a new screen starts with so many blank lines
// and hides all of the last one on a terminal of up to so many lines: the
// screen's own height, counting the line the answer is typed on.  A
// change to the screen must change them.
TEST_F(ShowAgain, HidesTheLastScreenOnTerminalsAsTallAsTheDocumentsSay)
{
    const std::string screen = printed_by([&] { show_again(given); });
    const auto rows = std::count(screen.begin(), screen.end(), '\n') + 1;
    const auto blank = screen.find_first_not_of('\n');
    for (const char* document : {"README.md", "doc/pile_trick.6.in", "doc/README-windows.txt"}) {
        std::FILE* file = std::fopen((std::string(PILE_TRICK_SOURCE_DIR "/") + document).c_str(), "r");
        if (file == nullptr) {
            ADD_FAILURE() << "cannot read " << document;
            continue;
        }
        std::string text;
        for (int c = std::getc(file); c != EOF; c = std::getc(file))
            text += static_cast<char>(c);
        std::fclose(file);
        for (const std::string& promise :
             {std::to_string(blank) + " blank lines", "up to " + std::to_string(rows) + " lines"})
            EXPECT_NE(text.find(promise), std::string::npos)
                << document << " does not say \"" << promise << "\"";
    }
}

TEST_F(ShowAgain, ReseedsFromTheClockAndTakes594Values)
{
    int next = 0;
    const clock_span span = seconds_spanned_by([&] {
        printed_by([&] { show_again(given); });
        next = std::rand();
    });
    EXPECT_TRUE(some_second_of(span, [&](unsigned seed) { return next == rand_at(seed, 595); }))
        << none_explains(span);
}

// The second re-deal's disguise comes from the clock as it is then, not
// from a seed kept from the first: with a second between the calls, as a
// player takes, the later call's draws follow the later second.
TEST_F(ShowAgain, TakesTheClockAfreshAtEachCall)
{
    printed_by([&] { show_again(given); });
    const std::time_t first = std::time(nullptr);
    while (std::time(nullptr) == first)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int next = 0;
    const clock_span span = seconds_spanned_by([&] {
        printed_by([&] { show_again(given); });
        next = std::rand();
    });
    ASSERT_GT(span.first, static_cast<unsigned>(first));
    EXPECT_TRUE(some_second_of(span, [&](unsigned seed) { return next == rand_at(seed, 595); }))
        << none_explains(span);
}

// Each pile is shuffled in turn, 99 pairs of rows each, from the new seed.
TEST_F(ShowAgain, ShufflesThePilesInTurnFromTheNewSeed)
{
    std::string screen;
    const clock_span span = seconds_spanned_by([&] {
        screen = printed_by([&] { show_again(given); });
    });
    pile_grid shown;
    ASSERT_NE(parse_table(screen, 0, shown), std::string::npos);
    EXPECT_TRUE(some_second_of(span, [&](unsigned seed) {
        pile_grid expected;
        copy_grid(expected, given);
        std::srand(seed);
        shuffle_within_piles(expected);
        return same_cells(shown, expected);
    })) << none_explains(span);
}

TEST(ShuffleWithinPiles, SwapsRowsOfOnePileAtATimeInDrawOrder)
{
    constexpr unsigned seed = 77;
    pile_grid expected;
    deal_grid(expected);
    std::srand(seed);
    for (std::int32_t pile = 1; pile <= pile_count; ++pile)
        for (int i = 0; i < 99; ++i) {
            const std::int32_t a = std::rand() % 9 + 1;
            const std::int32_t b = std::rand() % 9 + 1;
            const std::int32_t held = expected[pile][a];
            expected[pile][a] = expected[pile][b];
            expected[pile][b] = held;
        }

    pile_grid grid;
    deal_grid(grid);
    std::srand(seed);
    shuffle_within_piles(grid);
    const int next = std::rand();
    EXPECT_EQ(next, rand_at(seed, 595));
    EXPECT_TRUE(same_cells(grid, expected));
}
