// SPDX-License-Identifier: MIT
// Reading what the user types.  The reader does by hand what scanf would
// do with "%d)" and "%d", so that no input, however long or strange, can
// overflow a number, make the reader spin, or make it hold more than one
// character at a time.
#include "trick.h"

#include <cctype>
#include <limits>

namespace {

// Skips white space over any number of lines, then reads one optional sign
// standing directly before the digits, and the digits.  Returns 1 with the
// number in value, EOF when the input ends first or the question could not
// be shown, and 0 when what comes is not a number; the character that
// shows it is left unread.
int read_number(std::FILE* in, std::int32_t& value)
{
    // Whatever the user is answering must be on the screen before we wait,
    // even when standard output is a pipe to another program.  A question
    // that could not be written is one nobody can answer: stop now rather
    // than wait for input that may never come.
    if (std::fflush(stdout) == EOF || std::ferror(stdout))
        return EOF;

    int c = std::getc(in);
    while (c != EOF && std::isspace(c))
        c = std::getc(in);
    if (c == EOF)
        return EOF;

    const bool negative = c == '-';
    if (c == '+' || c == '-')
        c = std::getc(in);
    if (!std::isdigit(c)) {
        if (c != EOF)
            std::ungetc(c, in);
        return 0;
    }

    // A number too large for 32 bits is held at the largest one: it is a
    // wrong answer either way, and it can never overflow.
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    std::int32_t magnitude = 0;
    for (; std::isdigit(c); c = std::getc(in)) {
        const std::int32_t digit = c - '0';
        magnitude = magnitude > (largest - digit) / 10 ? largest : magnitude * 10 + digit;
    }
    if (c != EOF)
        std::ungetc(c, in);
    value = negative ? -magnitude : magnitude;
    return 1;
}

// Drops everything up to and including the next line end.
int skip_line(std::FILE* in)
{
    int c = std::getc(in);
    while (c != '\n' && c != EOF)
        c = std::getc(in);
    return c;
}

} // namespace

int read_pile(std::int32_t& choice, std::FILE* in)
{
    for (;;) {
        std::int32_t number = 0;
        const int got = read_number(in, number);
        if (got == EOF)
            return EOF;
        if (got == 0) {
            // Not a number at all: give up on the line rather than look at
            // the same character again forever.
            if (skip_line(in) == EOF)
                return EOF;
            continue;
        }

        // "2)" is read as 2, as if answering from a numbered list.
        const int next = std::getc(in);
        if (next != ')' && next != EOF)
            std::ungetc(next, in);

        // Any other number is dropped without a word; the user simply
        // types again.
        if (number >= 1 && number <= pile_count) {
            choice = number;
            return 1;
        }
    }
}

int read_final(std::int32_t& spare, std::FILE* in)
{
    return read_number(in, spare);
}
