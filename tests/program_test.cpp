// End-to-end: the built executable, driven through pipes as a spectator or
// another program would drive it.
#include "support.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string last_option = "If it's in pile 3 type 3 and press ENTER\n\n";
const std::string reveal_heading = " Your number is :\n\n";

// A running pile_trick: its standard input and output are pipes of ours,
// its standard error a temporary file.
struct session {
    pid_t pid = -1;
    int to = -1;
    int from = -1;
    std::FILE* err = nullptr;
};

session start()
{
    // Writing to a program that has already ended must fail, not kill us.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    session s;
    if (pipe(in) != 0 || pipe(out) != 0 || (s.err = std::tmpfile()) == nullptr)
        return s;
    s.pid = fork();
    if (s.pid == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(fileno(s.err), 2);
        close(in[0]), close(in[1]), close(out[0]), close(out[1]);
        execl(PILE_TRICK_EXE, "pile_trick", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    s.to = in[1];
    s.from = out[0];
    return s;
}

void send(session& s, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(s.to, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// Output up to and including the next marker, or all of it until the end.
std::string read_until(session& s, const std::string& marker)
{
    std::string text;
    char c;
    while ((marker.empty() || text.size() < marker.size() ||
            text.compare(text.size() - marker.size(), marker.size(), marker) != 0) &&
           read(s.from, &c, 1) == 1)
        text += c;
    return text;
}

struct ending {
    std::string out; // all output since the last read_until
    std::string err;
    int status = -1; // exit status, or -1 if it did not exit normally
};

ending finish(session& s)
{
    close(s.to);
    ending e;
    e.out = read_until(s, "");
    close(s.from);
    int status = 0;
    waitpid(s.pid, &status, 0);
    e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::rewind(s.err);
    for (int c = std::getc(s.err); c != EOF; c = std::getc(s.err))
        e.err += static_cast<char>(c);
    std::fclose(s.err);
    return e;
}

ending run_with_input(const std::string& input)
{
    session s = start();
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
    return std::atoi(out.substr(at + 37, 2).c_str());
}

} // namespace

TEST(Program, FirstScreenIsTheDealtNumbersThenTheQuestion)
{
    const ending e = run_with_input("");
    pile_grid shown;
    const std::size_t end = parse_table(e.out, 0, shown);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(e.out.find(table_heading), 0u) << "nothing may come before the table";
    EXPECT_TRUE(holds_each_number_once(shown));
    EXPECT_EQ(e.out.substr(end),
              "\nChoose a number from a pile. And tell me in which pile it is:\n" +
                  std::string(pile_options));
}

class Spectator : public testing::TestWithParam<std::int32_t> {};

// Reads each screen as it comes and names the pile showing the number.
TEST_P(Spectator, IsToldTheNumberTheyThoughtOf)
{
    const std::int32_t number = GetParam();
    session s = start();
    for (int question = 1; question <= 3; ++question) {
        const std::string screen = read_until(s, last_option);
        pile_grid shown;
        ASSERT_NE(parse_table(screen, 0, shown), std::string::npos) << "question " << question;
        if (question > 1) {
            // Each later question scrolls the last one away and asks again.
            EXPECT_EQ(screen.find(std::string(22, '\n') + table_heading), 0u);
            EXPECT_TRUE(ends_with(screen, "\n Tell me again in which pile it is:\n" +
                                              std::string(pile_options)));
        }
        std::int32_t pile = 0, row = 0;
        find_number(shown, number, pile, row);
        send(s, std::to_string(pile) + "\n");
    }
    send(s, "\n\nok\n");
    const ending e = finish(s);
    EXPECT_EQ(revealed_number(e.out), number);
    EXPECT_TRUE(ends_with(e.out, "\n\n\n\n\n"));
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.err, "");
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, Spectator, testing::Range(1, 28));

struct scripted_case {
    const char* name;
    std::string input;
    int status;
    std::size_t tables;  // question screens shown
    bool revealed;       // whether the closing screen came
};

void PrintTo(const scripted_case& c, std::ostream* os)
{
    *os << c.name;
}

class Scripted : public testing::TestWithParam<scripted_case> {};

TEST_P(Scripted, EndsAsItsInputSays)
{
    const scripted_case& c = GetParam();
    const ending e = run_with_input(c.input);
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(count_of(e.out, table_heading), c.tables);
    EXPECT_EQ(count_of(e.out, reveal_heading), c.revealed ? 1u : 0u);
    // Whatever stopped the run, the last thing printed is a whole screen.
    EXPECT_TRUE(ends_with(e.out, c.revealed ? "\n\n\n\n\n" : last_option));
    EXPECT_EQ(e.err, "");
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Inputs, Scripted, testing::Values(
    scripted_case{"end_at_first_question", "", 255, 1, false},
    scripted_case{"end_at_second_question", "1\n", 255, 2, false},
    scripted_case{"end_at_third_question", "1\n2\n", 255, 3, false},
    scripted_case{"end_at_closing_screen", "1\n2\n3\n", 255, 3, true},
    scripted_case{"empty_lines_then_end_at_closing_screen", "1\n2\n3\n\n\n\n", 255, 3, true},
    scripted_case{"number_at_closing_screen", "1\n2\n3\n5\n", 1, 3, true},
    scripted_case{"letter_at_closing_screen", "1\n2\n3\nx\n", 0, 3, true},
    scripted_case{"answers_typed_ahead", "3 1 2 9\n", 1, 3, true},
    scripted_case{"wrong_numbers_ignored", "0\n4\n-1\n99999999999999999999\n1\n2\n3\n9\n", 1, 3, true},
    scripted_case{"parens_swallowed", "1) 2) 3) 4\n", 1, 3, true},
    scripted_case{"crlf_line_ends", "1\r\n2\r\n3\r\n4\r\n", 1, 3, true},
    scripted_case{"byte_order_mark_line_dropped", "\xEF\xBB\xBF" "1\n2\n3\n1\n4\n", 1, 3, true},
    scripted_case{"byte_order_mark_then_end", "\xEF\xBB\xBF" "1\n2\n3\n", 255, 3, false},
    scripted_case{"long_junk_line", std::string(1 << 20, 'x') + "\n1\n2\n3\n4\n", 1, 3, true},
    scripted_case{"binary_bytes", "\0\x01\x7f\x80\xfe\xff 1 2\n"s + "\x1b[2J\n1\n2\n3\n4\n", 1, 3, true}),
    [](const testing::TestParamInfo<scripted_case>& info) { return std::string(info.param.name); });

// The program must start as cheaply as plain C: no C++ runtime to load.
TEST(Program, NeedsOnlyTheCLibrary)
{
#ifdef PILE_TRICK_SANITIZED
    GTEST_SKIP() << "sanitizer runtimes add their own libraries";
#endif
    std::FILE* pipe = popen("readelf -d '" PILE_TRICK_EXE "'", "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> needed;
    char line[512];
    while (std::fgets(line, sizeof line, pipe))
        if (const char* name = std::strstr(line, "(NEEDED)")) {
            const char* open = std::strchr(name, '[');
            const char* close = open ? std::strchr(open, ']') : nullptr;
            if (open && close)
                needed.emplace_back(open + 1, close);
        }
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(needed, std::vector<std::string>{"libc.so.6"});
}
