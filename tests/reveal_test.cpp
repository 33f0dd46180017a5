// SPDX-License-Identifier: MIT
#include "support.h"
#include "trick.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr std::size_t line_lengths[15] = {40, 44, 46, 48, 49, 50, 51, 52,
                                          54, 53, 45, 47, 48, 49, 49};

struct reveal_case {
    std::int32_t choice;
    std::int32_t number; // put in row 1 of that pile
    const char* shown;   // columns 38 and 39 of the fourth line
};

void PrintTo(const reveal_case& c, std::ostream* os)
{
    *os << "number " << c.number << " in pile " << c.choice;
}

std::string case_name(const testing::TestParamInfo<reveal_case>& info)
{
    return "number_" + std::to_string(info.param.number) + "_in_pile_" +
           std::to_string(info.param.choice);
}

// What show_reveal prints with the number in row 1 of the case's pile,
// taken from where it stands so that no search could find it.
std::string closing_screen_of(const reveal_case& c)
{
    pile_grid grid;
    deal_grid(grid);
    std::int32_t pile = 0;
    std::int32_t row = 0;
    if (!find_number(grid, c.number, pile, row)) {
        ADD_FAILURE() << c.number << " is not in a dealt grid";
        return "";
    }
    swap_cells(grid, pile, row, c.choice, 1);
    return printed_by([&] { show_reveal(grid, c.choice); });
}

} // namespace

class Reveal : public testing::TestWithParam<reveal_case> {};

TEST_P(Reveal, NamesRowOneOfThePileInsideTheDrawing)
{
    const reveal_case& c = GetParam();
    const std::string screen = closing_screen_of(c);

    const std::string& heading = reveal_heading;
    ASSERT_EQ(screen.substr(0, heading.size()), heading);
    const std::string tail = "\n\n\n\n\n";
    ASSERT_EQ(screen.substr(screen.size() - tail.size()), tail);

    std::vector<std::string> lines;
    const std::string drawing =
        screen.substr(heading.size(), screen.size() - heading.size() - tail.size() + 1);
    for (std::size_t at = 0, end; (end = drawing.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(drawing.substr(at, end - at));
    ASSERT_EQ(lines.size(), 15U);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), line_lengths[i]) << "line " << i + 1 << ": " << lines[i];
        for (std::size_t col = 0; col < lines[i].size(); ++col) {
            const auto ch = static_cast<unsigned char>(lines[i][col]);
            EXPECT_TRUE(std::isprint(ch)) << "line " << i + 1 << ", column " << col + 1;
            const bool number_column = i == 3 && (col == 37 || col == 38);
            if (!number_column) {
                EXPECT_FALSE(std::isdigit(ch)) << "line " << i + 1 << ", column " << col + 1;
            }
        }
    }
    EXPECT_EQ(lines[3].substr(37, 2), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Numbers, Reveal, testing::Values(
    reveal_case{1, 7, " 7"},
    reveal_case{2, 27, "27"},
    reveal_case{3, 10, "10"},
    reveal_case{3, 1, " 1"}), case_name);

// The closing screen exactly, with "NN" standing for the number as printed.
const std::string closing_screen = reveal_heading + R"(        _.----._   _.------------------.
      .'        `.--'                    `-.
     /         /      `.                    `.
    /    o    |         \            NN        \
   |          |          |                      \
   |          |          |                       \
   |    |      \        /                         \
   |    | \     `-.__.'                            \
   |    |  `.                                       )~
   |    |    `-.|   | |   |_______|   | |   |_______/
    \   \       |   | |   |       |   | |   |
  _  \   \      |   | |   |       |   | |     \
 ( `-'   /      |   | |   |       |   | |      \
  `-----'       |   | |   |       |   | |       |
                (___) (___)       (___) (_______)




)";

class RevealScreen : public testing::TestWithParam<reveal_case> {};

TEST_P(RevealScreen, IsExactlyTheHeadingAndTheElephant)
{
    const reveal_case& c = GetParam();
    std::string expected = closing_screen;
    expected.replace(expected.find("NN"), 2, c.shown);
    EXPECT_EQ(closing_screen_of(c), expected);
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoDigits, RevealScreen, testing::Values(
    reveal_case{2, 7, " 7"},
    reveal_case{3, 27, "27"}), case_name);
