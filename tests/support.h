// SPDX-License-Identifier: MIT
// Helpers shared by the tests: the program's own texts, captured output,
// input held in a file, facts about grids, and the generator's sequence
// for a seed.
#ifndef TESTS_SUPPORT_H
#define TESTS_SUPPORT_H

#include "child.h"
#include "pile_grid.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

inline const char* const table_heading =
    "P1\tP2\tP3\n-------------------------------------------\n";

// The last pile option ends every question screen.
inline const std::string last_option = "If it's in pile 3 type 3 and press ENTER\n\n";
inline const std::string pile_options = "If it's in pile 1 type 1 and press ENTER\n"
                                        "If it's in pile 2 type 2 and press ENTER\n" +
                                        last_option;

// What stands between the table and the options on the first screen, and
// on every later one.
inline const std::string opening_question =
    "\nChoose a number from a pile. And tell me in which pile it is:\n";
inline const std::string again_question = "\n Tell me again in which pile it is:\n";

// The closing screen's heading, with the blank lines before and after it.
inline const std::string reveal_heading = "\n\n\n\n\n\n Your number is :\n\n";

// What fn prints on standard output.
template <typename F>
std::string printed_by(F fn)
{
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
}

// The value rand() gives at position (counted from 1) after srand(seed).
inline int rand_at(unsigned seed, int position)
{
    std::srand(seed);
    for (int i = 1; i < position; ++i)
        std::rand();
    return std::rand();
}

// The seconds of the clock that one run of fn spans, from just before it
// starts to just after it ends.  A stage inside fn that seeded the
// generator from the clock took one of them, however slow the machine:
// replaying each in turn shows whether one explains what it did.
struct clock_span {
    unsigned first = 0;
    unsigned last = 0;
};

template <typename F>
clock_span seconds_spanned_by(F fn)
{
    clock_span span;
    span.first = static_cast<unsigned>(std::time(nullptr));
    fn();
    span.last = static_cast<unsigned>(std::time(nullptr));
    return span;
}

// Whether explains(seed) holds for some second of span.
template <typename P>
bool some_second_of(const clock_span& span, P explains)
{
    for (unsigned seed = span.first; seed <= span.last; ++seed)
        if (explains(seed))
            return true;
    return false;
}

inline std::string none_explains(const clock_span& span)
{
    return "no second from " + std::to_string(span.first) + " to " + std::to_string(span.last) +
           " explains it";
}

// A named file in the tests' build folder holding the given bytes, opened
// for reading in binary, so that a reader sees them exactly as given on
// every platform; closed and removed when it goes.  The name is the
// running test's and this process's, so that no test run side by side,
// in this suite or in another run in the same folder, shares it.
struct input_file {
    std::string path;
    std::FILE* stream = nullptr;

    explicit input_file(const std::string& bytes)
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (std::isalnum(static_cast<unsigned char>(c)) == 0)
                c = '_';
        path = PILE_TRICK_TEST_DIR "/" + name + "." + std::to_string(this_process_id()) + ".in";
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr)
            return;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (std::fclose(out) == 0 && written)
            stream = std::fopen(path.c_str(), "rb");
    }
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    ~input_file()
    {
        if (stream != nullptr)
            std::fclose(stream);
        std::remove(path.c_str());
    }
};

// Reads the table whose heading starts at or after text[from] into shown;
// returns where the table ends, or std::string::npos if there is none.
inline std::size_t parse_table(const std::string& text, std::size_t from, pile_grid& shown)
{
    std::size_t at = text.find(table_heading, from);
    if (at == std::string::npos)
        return at;
    at += std::string(table_heading).size();
    for (std::int32_t row = 1; row <= row_count; ++row) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            return end;
        // Three cells, each a number and a tab, then the line end.
        const std::string line = text.substr(at, end - at);
        const char* cell = line.c_str();
        for (std::int32_t pile = 1; pile <= pile_count; ++pile) {
            char* after = nullptr;
            const long n = std::strtol(cell, &after, 10);
            if (after == cell || *after != '\t')
                return std::string::npos;
            shown[pile][row] = static_cast<std::int32_t>(n);
            cell = after + 1;
        }
        if (*cell != '\0')
            return std::string::npos;
        at = end + 1;
    }
    return at;
}

inline bool holds_each_number_once(const pile_grid& grid)
{
    bool seen[28] = {};
    for (std::int32_t pile = 1; pile <= pile_count; ++pile)
        for (std::int32_t row = 1; row <= row_count; ++row) {
            const std::int32_t n = grid[pile][row];
            if (n < 1 || n > 27 || seen[n])
                return false;
            seen[n] = true;
        }
    return true;
}

inline bool same_cells(const pile_grid& a, const pile_grid& b)
{
    for (std::int32_t pile = 1; pile <= pile_count; ++pile)
        for (std::int32_t row = 1; row <= row_count; ++row)
            if (a[pile][row] != b[pile][row])
                return false;
    return true;
}

// Whether each pile of a holds the same nine numbers as that pile of b,
// in any order.
inline bool same_numbers_in_each_pile(const pile_grid& a, const pile_grid& b)
{
    for (std::int32_t pile = 1; pile <= pile_count; ++pile) {
        std::set<std::int32_t> in_a;
        std::set<std::int32_t> in_b;
        for (std::int32_t row = 1; row <= row_count; ++row) {
            in_a.insert(a[pile][row]);
            in_b.insert(b[pile][row]);
        }
        if (in_a != in_b)
            return false;
    }
    return true;
}

// The pile (1 to 3) and row holding n; false, with both 0, if no cell does.
[[nodiscard]] inline bool find_number(const pile_grid& grid, std::int32_t n, std::int32_t& pile,
                                      std::int32_t& row)
{
    for (pile = 1; pile <= pile_count; ++pile)
        for (row = 1; row <= row_count; ++row)
            if (grid[pile][row] == n)
                return true;
    pile = row = 0;
    return false;
}

// The table of a freshly dealt grid, as the screen shows it.
inline const std::string dealt_table = std::string(table_heading) +
                                       " 1\t10\t19\t\n"
                                       " 2\t11\t20\t\n"
                                       " 3\t12\t21\t\n"
                                       " 4\t13\t22\t\n"
                                       " 5\t14\t23\t\n"
                                       " 6\t15\t24\t\n"
                                       " 7\t16\t25\t\n"
                                       " 8\t17\t26\t\n"
                                       " 9\t18\t27\t\n";

#endif
