// SPDX-License-Identifier: MIT
#include "support.h"
#include "trick.h"

#include <cstdio>
#include <string>

namespace {

struct reading {
    const char* name;
    std::string input;
    int result;         // what the reader returns
    std::int32_t value; // what it leaves in its variable (0 if untouched)
    std::string rest;   // what the next read sees
};

void PrintTo(const reading& r, std::ostream* os)
{
    *os << r.name;
}

// Runs read on the input held in memory and reports what is left unread.
template <typename Read>
void check_reading(const reading& r, Read read)
{
    const input_file in(r.input);
    ASSERT_NE(in.stream, nullptr) << "cannot make " << in.path;
    std::int32_t value = 0;
    EXPECT_EQ(read(value, in.stream), r.result);
    EXPECT_EQ(value, r.value);
    std::string rest;
    for (int c = std::getc(in.stream); c != EOF; c = std::getc(in.stream))
        rest += static_cast<char>(c);
    EXPECT_EQ(rest, r.rest);
}

using namespace std::string_literals;

} // namespace

class ReadPile : public testing::TestWithParam<reading> {};

TEST_P(ReadPile, TakesTheFirstValidAnswer)
{
    check_reading(GetParam(), [](std::int32_t& v, std::FILE* in) { return read_pile(v, in); });
}

INSTANTIATE_TEST_SUITE_P(Answers, ReadPile, testing::Values(
    reading{"plain", "2\n", 1, 2, "\n"},
    reading{"wrong_numbers_on_lines", "0\n4\n2\n", 1, 2, "\n"},
    reading{"wrong_numbers_on_one_line", "0 4 2\n", 1, 2, "\n"},
    reading{"empty_lines_and_blanks", "\n\n \t \n  3\n", 1, 3, "\n"},
    reading{"answers_typed_ahead", "1 3 2\n", 1, 1, " 3 2\n"},
    reading{"paren_swallowed", "2)\n", 1, 2, "\n"},
    reading{"only_one_paren_swallowed", "2))\n", 1, 2, ")\n"},
    reading{"paren_after_blank_stays", "2 )\n", 1, 2, " )\n"},
    reading{"paren_after_wrong_number", "5)3\n", 1, 3, "\n"},
    // Only ")" is swallowed: any other character after the digits ends
    // the number and is left for the next read.
    reading{"bracket_stays", "2]\n", 1, 2, "]\n"},
    reading{"decimal_point_stays", "1.5\n", 1, 1, ".5\n"},
    reading{"comma_stays", "2,\n", 1, 2, ",\n"},
    reading{"comma_between_answers_stays", "1,2\n", 1, 1, ",2\n"},
    reading{"opening_paren_stays", "3(\n", 1, 3, "(\n"},
    reading{"plus_sign", "+3\n", 1, 3, "\n"},
    reading{"minus_sign", "-1 -2 2\n", 1, 2, "\n"},
    reading{"leading_zeros", "0002\n", 1, 2, "\n"},
    reading{"twelve", "12\n3\n", 1, 3, "\n"},
    reading{"too_large_for_32_bits", "4294967298\n99999999999999999999999999\n1\n", 1, 1, "\n"},
    reading{"too_small_for_32_bits", "-4294967295 2", 1, 2, ""},
    reading{"letter_drops_its_line", "x 3\n1\n", 1, 1, "\n"},
    reading{"letter_after_answer_stays", "2x 3\n", 1, 2, "x 3\n"},
    reading{"sign_without_digit", "+ 2\n3\n", 1, 3, "\n"},
    reading{"double_minus", "--2\n1\n", 1, 1, "\n"},
    reading{"double_plus", "++2\n1\n", 1, 1, "\n"},
    reading{"plus_then_minus", "+-2\n3\n", 1, 3, "\n"},
    reading{"sign_at_line_end", "-\n2\n", 1, 2, "\n"},
    reading{"crlf_line_ends", "\r\n2\r\n", 1, 2, "\r\n"},
    reading{"byte_order_mark_drops_its_line", "\xEF\xBB\xBF" "2\n3\n", 1, 3, "\n"},
    reading{"nul_byte", "\0 2\n1\n"s, 1, 1, "\n"},
    reading{"high_byte", "\xFF 1\n2\n", 1, 2, "\n"},
    reading{"answer_at_end_without_line_end", "3", 1, 3, ""},
    reading{"paren_at_end", "3)", 1, 3, ""},
    reading{"empty", "", EOF, 0, ""},
    reading{"only_white_space", "  \n\n\t\r\n", EOF, 0, ""},
    reading{"only_wrong_numbers", "0 4 12\n-3\n", EOF, 0, ""},
    reading{"junk_without_line_end", "abc", EOF, 0, ""},
    reading{"junk_then_end", "abc\n", EOF, 0, ""},
    reading{"sign_then_end", "+", EOF, 0, ""}),
    [](const testing::TestParamInfo<reading>& info) { return std::string(info.param.name); });

class ReadFinal : public testing::TestWithParam<reading> {};

TEST_P(ReadFinal, ReportsNumberNotANumberOrEnd)
{
    check_reading(GetParam(), [](std::int32_t& v, std::FILE* in) { return read_final(v, in); });
}

INSTANTIATE_TEST_SUITE_P(Closing, ReadFinal, testing::Values(
    reading{"number", "5\n", 1, 5, "\n"},
    reading{"after_empty_lines", "\n\n  7\n", 1, 7, "\n"},
    reading{"any_number_counts", "-40", 1, -40, ""},
    reading{"too_large_is_held_at_the_largest", "99999999999999999999999\n", 1, 2147483647, "\n"},
    reading{"just_below_the_largest", "2147483640", 1, 2147483640, ""},
    reading{"largest_exactly", "2147483647", 1, 2147483647, ""},
    reading{"one_past_the_largest", "2147483648", 1, 2147483647, ""},
    reading{"too_small_is_held_at_minus_the_largest", "-2147483649", 1, -2147483647, ""},
    reading{"paren_not_swallowed", "2)\n", 1, 2, ")\n"},
    reading{"bracket_stays", "2]\n", 1, 2, "]\n"},
    reading{"decimal_point_stays", "1.5\n", 1, 1, ".5\n"},
    reading{"comma_stays", "2,\n", 1, 2, ",\n"},
    reading{"letter_stays_unread", "x\n", 0, 0, "x\n"},
    reading{"sign_without_digit", "+x\n", 0, 0, "x\n"},
    reading{"sign_then_end", "-", 0, 0, ""},
    reading{"second_sign_stays_unread", "--5\n", 0, 0, "-5\n"},
    reading{"empty", "", EOF, 0, ""},
    reading{"only_empty_lines", "\n\n\n", EOF, 0, ""}),
    [](const testing::TestParamInfo<reading>& info) { return std::string(info.param.name); });
