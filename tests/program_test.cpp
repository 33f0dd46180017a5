// SPDX-License-Identifier: MIT
// End-to-end: the built executable, driven through pipes as a spectator or
// another program would drive it.
#include "child.h"
#include "support.h"
#include "trick.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// How long a screen may take to come, and the program to end, before the
// test gives up on it: a hung program fails fast instead of at ctest's
// time out.  The build sets it, generous where an emulator starts the
// program.
constexpr int deadline_ms = PILE_TRICK_DEADLINE_MS;

// A program whose pipes are closed ends at once, unless it hangs.
constexpr int hung_after_ms = 1000;

struct stop_child {
    void operator()(child_process* child) const
    {
        std::string ignored;
        finish_child(child, ignored, hung_after_ms);
    }
};

// A running pile_trick.  Whatever happens to the test, the child's pipes
// are closed and the child waited for when the session goes.
struct session {
    std::unique_ptr<child_process, stop_child> child;
    std::string raw;        // everything it wrote, as it wrote it
    std::string pending;    // output read as text, not yet taken
    bool timed_out = false; // whether a read gave up waiting
};

// Why a read of the session found less than it looked for.
std::string why_not(const session& s)
{
    return s.timed_out ? "timed out after " + std::to_string(deadline_ms) + " ms"
                       : "the output ended";
}

session start(child_output output = child_output::pipe, child_input input = child_input::pipe,
              const std::vector<std::string>& arguments = {})
{
    session s;
    s.child.reset(start_child(PILE_TRICK_EXE, output, input, arguments));
    return s;
}

// Appends what the program wrote to text, with its line ends as "\n".  A
// "\r" at the end of a piece may be half of a "\r\n" still to come.
void append_text(std::string& text, const std::string& piece)
{
    for (const char c : piece)
        if (text_mode_streams && c == '\n' && !text.empty() && text.back() == '\r')
            text.back() = '\n';
        else
            text += c;
}

// Reads one more piece of output into pending; false at the end of the
// output or when the deadline has passed.
bool read_more(session& s, std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    std::string piece;
    const int got = left.count() > 0 ? read_from(s.child.get(), piece, static_cast<int>(left.count())) : -1;
    s.timed_out = got == -1;
    if (got != 1)
        return false;
    s.raw += piece;
    append_text(s.pending, piece);
    return true;
}

// Takes the output up to and including the next marker into screen; false
// if the output ends or the deadline passes first.
bool read_until(session& s, const std::string& marker, std::string& screen)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadline_ms);
    std::size_t at = 0;
    while ((at = s.pending.find(marker)) == std::string::npos)
        if (!read_more(s, deadline))
            return false;
    screen = s.pending.substr(0, at + marker.size());
    s.pending.erase(0, at + marker.size());
    return true;
}

void send(session& s, const std::string& text)
{
    EXPECT_TRUE(send_to(s.child.get(), text)) << "the program stopped reading";
}

struct ending {
    std::string out; // all output not yet taken by read_until
    std::string err;
    int status = not_exited;
};

// Ends the input, takes the rest of the output and the child's end.
ending finish(session& s)
{
    end_input(s.child.get());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadline_ms);
    while (read_more(s, deadline)) {
    }
    ending e;
    e.out = s.pending;
    std::string err;
    e.status = finish_child(s.child.release(), err, deadline_ms);
    append_text(e.err, err);
    if (e.status == not_exited)
        ADD_FAILURE() << "timed out: the program had not ended " << deadline_ms
                      << " ms after its input ended, and was killed";
    // The program never ends so; a shell's "could not run it" does, and is
    // all an emulated exec that failed can report.
    if (e.status == 127)
        ADD_FAILURE() << "could not start " PILE_TRICK_EXE " (exit status 127)";
    return e;
}

ending run_with_input(const std::string& input, child_output output = child_output::pipe,
                      const std::vector<std::string>& arguments = {})
{
    session s = start(output, child_input::pipe, arguments);
    if (!s.child) {
        ADD_FAILURE() << "could not start " PILE_TRICK_EXE;
        return {};
    }
    send(s, input);
    return finish(s);
}

std::size_t count_of(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The number in columns 38 and 39 of the drawing's fourth line.
int revealed_number(const std::string& out)
{
    std::size_t at = out.find(reveal_heading);
    if (at == std::string::npos)
        return -1;
    at += reveal_heading.size();
    for (int line = 1; line < 4; ++line)
        at = out.find('\n', at) + 1;
    return static_cast<int>(std::strtol(out.substr(at + 37, 2).c_str(), nullptr, 10));
}

} // namespace

TEST(Program, FirstScreenIsTheDealtNumbersThenTheQuestion)
{
    const ending e = run_with_input("");
    pile_grid shown;
    const std::size_t end = parse_table(e.out, 0, shown);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(e.out.find(table_heading), 0U) << "nothing may come before the table";
    EXPECT_TRUE(holds_each_number_once(shown));
    EXPECT_EQ(e.out.substr(end), opening_question + pile_options);
}

// Every run opens with its own table: the numbers dealt in order, then
// scrambled from a seed taken from the clock at the start.
TEST(Program, OpensWithTheDealScrambledFromTheClock)
{
    std::string screen;
    const clock_span span = seconds_spanned_by([&] {
        session s = start();
        ASSERT_TRUE(s.child) << "could not start " PILE_TRICK_EXE;
        ASSERT_TRUE(read_until(s, last_option, screen)) << "the first screen never came: " << why_not(s);
    });
    ASSERT_FALSE(HasFailure());
    pile_grid shown;
    ASSERT_NE(parse_table(screen, 0, shown), std::string::npos);

    EXPECT_TRUE(some_second_of(span, [&](unsigned seed) {
        pile_grid expected;
        std::srand(seed);
        deal_grid(expected);
        scramble_grid(expected);
        return same_cells(shown, expected);
    })) << none_explains(span);
}

// Windows' C runtime writes every line end as CR LF; elsewhere a line ends
// in LF alone, byte for byte as the program prints it.
TEST(Program, LineEndsAreThePlatformsOwn)
{
    session s = start();
    ASSERT_TRUE(s.child);
    std::string screen;
    ASSERT_TRUE(read_until(s, last_option, screen)) << "the first screen never came: " << why_not(s);
    EXPECT_EQ(count_of(s.raw, "\r\n"), text_mode_streams ? count_of(s.raw, "\n") : 0U);
    EXPECT_EQ(count_of(s.raw, "\r"), count_of(s.raw, "\r\n"));
}

class Spectator : public testing::TestWithParam<std::int32_t> {};

// Reads each screen as it comes and names the pile showing the number.
TEST_P(Spectator, IsToldTheNumberTheyThoughtOf)
{
    const std::int32_t number = GetParam();
    session s = start();
    ASSERT_TRUE(s.child) << "could not start " PILE_TRICK_EXE;
    for (int question = 1; question <= 3; ++question) {
        std::string screen;
        ASSERT_TRUE(read_until(s, last_option, screen))
            << "question " << question << "'s screen never came: " << why_not(s) << "; got:\n" << s.pending;
        pile_grid shown;
        ASSERT_NE(parse_table(screen, 0, shown), std::string::npos) << "question " << question;
        if (question > 1) {
            // Each later question scrolls the last one away and asks again.
            EXPECT_EQ(screen.find(std::string(22, '\n') + table_heading), 0U);
            EXPECT_TRUE(ends_with(screen, again_question + pile_options));
        }
        std::int32_t pile = 0;
        std::int32_t row = 0;
        ASSERT_TRUE(find_number(shown, number, pile, row))
            << number << " is not on question " << question << "'s screen";
        send(s, std::to_string(pile) + "\n");
    }
    std::string heading;
    std::string closing;
    ASSERT_TRUE(read_until(s, reveal_heading, heading) && read_until(s, "\n\n\n\n\n", closing))
        << "the closing screen never came: " << why_not(s);
    closing = heading + closing;
    send(s, "\n\nok\n");
    const ending e = finish(s);
    EXPECT_EQ(revealed_number(closing), number);
    EXPECT_EQ(e.out, "");
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.err, "");
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, Spectator, testing::Range(1, 28),
                         testing::PrintToStringParamName());

namespace {

struct scripted_case {
    const char* name;
    std::string input;
    int status;          // as the platform shows it: end_of_input_status at end of input
    std::size_t tables;  // question screens shown
    bool revealed;       // whether the closing screen came
};

void PrintTo(const scripted_case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class Scripted : public testing::TestWithParam<scripted_case> {};

TEST_P(Scripted, EndsAsItsInputSays)
{
    const scripted_case& c = GetParam();
    const ending e = run_with_input(c.input);
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(count_of(e.out, table_heading), c.tables);
    // Whatever was typed, every question shows the 27 numbers.
    pile_grid shown;
    for (std::size_t at = parse_table(e.out, 0, shown); at != std::string::npos;
         at = parse_table(e.out, at, shown))
        EXPECT_TRUE(holds_each_number_once(shown)) << "a table after " << at << " bytes";
    EXPECT_EQ(count_of(e.out, reveal_heading), c.revealed ? 1U : 0U);
    // Whatever stopped the run, the last thing printed is a whole screen.
    EXPECT_TRUE(ends_with(e.out, c.revealed ? "\n\n\n\n\n" : last_option));
    EXPECT_EQ(e.err, "");
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Inputs, Scripted, testing::Values(
    scripted_case{"end_at_first_question", "", end_of_input_status, 1, false},
    scripted_case{"end_at_second_question", "1\n", end_of_input_status, 2, false},
    scripted_case{"end_at_third_question", "1\n2\n", end_of_input_status, 3, false},
    scripted_case{"end_at_closing_screen", "1\n2\n3\n", end_of_input_status, 3, true},
    scripted_case{"empty_lines_then_end_at_closing_screen", "1\n2\n3\n\n\n\n", end_of_input_status, 3, true},
    scripted_case{"number_at_closing_screen", "1\n2\n3\n5\n", 1, 3, true},
    scripted_case{"letter_at_closing_screen", "1\n2\n3\nx\n", 0, 3, true},
    scripted_case{"answers_typed_ahead", "3 1 2 9\n", 1, 3, true},
    scripted_case{"wrong_numbers_ignored", "0\n4\n-1\n99999999999999999999\n1\n2\n3\n9\n", 1, 3, true},
    scripted_case{"parens_swallowed", "1) 2) 3) 4\n", 1, 3, true},
    scripted_case{"crlf_line_ends", "1\r\n2\r\n3\r\n4\r\n", 1, 3, true},
    scripted_case{"byte_order_mark_line_dropped", "\xEF\xBB\xBF" "1\n2\n3\n1\n4\n", 1, 3, true},
    scripted_case{"byte_order_mark_then_end", "\xEF\xBB\xBF" "1\n2\n3\n", end_of_input_status, 3, false},
    scripted_case{"long_junk_line", std::string(1 << 20, 'x') + "\n1\n2\n3\n4\n", 1, 3, true},
    scripted_case{"binary_bytes", "\0\x01\x7f\x80\xfe\xff 1 2\n"s + "\x1b[2J\n1\n2\n3\n4\n", 1, 3, true},
    // Ctrl+Z then ENTER is the end of input where the streams are in text
    // mode; elsewhere it is a line of junk, dropped.
    text_mode_streams
        ? scripted_case{"ctrl_z_then_enter", "1\n\x1a\r\n2\n3\n4\n", end_of_input_status, 2, false}
        : scripted_case{"ctrl_z_then_enter", "1\n\x1a\r\n2\n3\n4\n", 1, 3, true}),
    [](const testing::TestParamInfo<scripted_case>& info) { return std::string(info.param.name); });

// The program takes no options and reads no files: whatever its command
// line says, a run is the same trick.
TEST(Program, IgnoresItsArguments)
{
    const ending e =
        run_with_input("1\n2\n3\n4\n", child_output::pipe, {"--help", "--version", "3", "x.txt"});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(count_of(e.out, table_heading), 3U);
    EXPECT_EQ(count_of(e.out, reveal_heading), 1U);
    EXPECT_EQ(e.err, "");
}

// A program that writes to a pipe its reader has closed ends as the system
// ends it, at that write: on POSIX through SIGPIPE, without a word.
TEST(Program, EndsAtOnceWhenItsReaderGoes)
{
    session s = start();
    ASSERT_TRUE(s.child) << "could not start " PILE_TRICK_EXE;
    std::string screen;
    ASSERT_TRUE(read_until(s, last_option, screen)) << "the first screen never came: " << why_not(s);
    end_output(s.child.get());
    send(s, "1\n");
    EXPECT_EQ(wait_child(s.child.get(), deadline_ms), closed_pipe_status)
        << "the program went on after its second screen could not be written";
}

namespace {

struct lost_output_case {
    const char* name;
    child_output output;
    std::int32_t answers; // given, one a screen, before the output is taken away
    std::string input;    // offered after them
    bool input_ends;      // false: the input stays open, as at a terminal
    int reason;           // what the failed write gave as errno
};

void PrintTo(const lost_output_case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class LostOutput : public testing::TestWithParam<lost_output_case> {};

// A run whose output went nowhere stops at the first question nobody can
// see, without waiting for more input, says so on standard error in one
// line, and ends with status 2: whether the output was never there, or
// went away while the program waited for an answer, so that the screen
// the answer brings is the first one lost.  On a terminal, standard
// output is line-buffered: a screen whose write failed leaves nothing in
// the buffer for the flush before the next read to fail on, and only the
// stream's error flag tells.
TEST_P(LostOutput, StopsTheRunWithStatusTwo)
{
    const lost_output_case& c = GetParam();
    if (!can_give(c.output))
        GTEST_SKIP() << "this platform cannot give a program that standard output";
    session s = start(c.output);
    ASSERT_TRUE(s.child) << "could not start " PILE_TRICK_EXE;
    for (std::int32_t answer = 1; answer <= c.answers; ++answer) {
        std::string screen;
        ASSERT_TRUE(read_until(s, last_option, screen))
            << "question " << answer << "'s screen never came: " << why_not(s);
        if (answer == c.answers)
            end_output(s.child.get());
        send(s, "1\n");
    }
    // Offered only: the program may well stop before it reads any of it.
    send_to(s.child.get(), c.input);
    if (c.input_ends)
        end_input(s.child.get());
    // 2, as every document says.
    EXPECT_EQ(wait_child(s.child.get(), deadline_ms), 2)
        << "the program did not stop by itself within " << deadline_ms << " ms";
    const ending e = finish(s);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.err, std::string("pile_trick: cannot write to standard output: ") +
                         std::strerror(c.reason) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, LostOutput, testing::Values(
    lost_output_case{"full_with_input_open", child_output::full, 0, "", false, ENOSPC},
    lost_output_case{"full_after_answers", child_output::full, 0, "2 1 3 x\n", false, ENOSPC},
    lost_output_case{"full_at_end_of_input", child_output::full, 0, "", true, ENOSPC},
    lost_output_case{"closed_with_input_open", child_output::closed, 0, "", false, EBADF},
    lost_output_case{"closed_at_end_of_input", child_output::closed, 0, "1\n", true, EBADF},
    lost_output_case{"gone_after_1_answer", losable_output, 1, "", false, lost_output_errno},
    lost_output_case{"gone_after_2_answers", losable_output, 2, "", false, lost_output_errno},
    lost_output_case{"gone_after_3_answers", losable_output, 3, "", false, lost_output_errno}),
    [](const testing::TestParamInfo<lost_output_case>& info) { return std::string(info.param.name); });

// Input that fails to be read ends the run as its end would, with the
// same status, but says why on standard error: a fault must not pass for
// a user who stopped typing.  (A true end of input says nothing: every
// Scripted case checks that.)
TEST(Program, SaysWhyWhenItsInputCannotBeRead)
{
    session s = start(child_output::pipe, child_input::unreadable);
    ASSERT_TRUE(s.child) << "could not start " PILE_TRICK_EXE;
    std::string screen;
    ASSERT_TRUE(read_until(s, last_option, screen)) << "the first screen never came: " << why_not(s);
    const ending e = finish(s);
    EXPECT_EQ(e.status, end_of_input_status);
    EXPECT_EQ(e.out, "");
    EXPECT_EQ(e.err, std::string("pile_trick: cannot read standard input: ") + std::strerror(EBADF) +
                         "\n");
}

class FailedInput : public testing::TestWithParam<std::int32_t> {};

// The same at every read: input that fails after so many answers, at a
// question or at the closing screen.
TEST_P(FailedInput, EndsTheRunAndSaysWhy)
{
    const std::int32_t answers = GetParam();
    session s = start(child_output::pipe, child_input::can_fail);
    ASSERT_TRUE(s.child) << "could not start " PILE_TRICK_EXE;
    for (std::int32_t answer = 1; answer <= answers; ++answer) {
        std::string screen;
        ASSERT_TRUE(read_until(s, last_option, screen))
            << "question " << answer << "'s screen never came: " << why_not(s);
        send(s, "1\n");
    }
    // The screen that waits for the read that fails.
    std::string screen;
    ASSERT_TRUE(answers < 3 ? read_until(s, last_option, screen)
                            : read_until(s, reveal_heading, screen) &&
                                  read_until(s, "\n\n\n\n\n", screen))
        << "the screen after " << answers << " answers never came: " << why_not(s);
    if (!fail_input(s.child.get()))
        GTEST_SKIP() << "this platform cannot make a pipe's reads fail";
    // Ended before its input is, or it would read the end instead.
    EXPECT_EQ(wait_child(s.child.get(), deadline_ms), end_of_input_status)
        << "the program did not stop by itself within " << deadline_ms << " ms";
    const ending e = finish(s);
    EXPECT_EQ(e.status, end_of_input_status);
    EXPECT_EQ(e.out, "");
    EXPECT_EQ(e.err, std::string("pile_trick: cannot read standard input: ") +
                         std::strerror(failed_input_errno) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Reads, FailedInput, testing::Range(0, 4),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                             return "after_" + std::to_string(info.param) + "_answers";
                         });
