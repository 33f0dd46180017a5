// SPDX-License-Identifier: MIT
// libFuzzer harness for the answer reader and the final read.  Whatever
// bytes arrive: an answer taken is 1, 2 or 3 and stands in the input as a
// number; the reader stops exactly at the end of the input and says so,
// again and again, instead of looping; the final read gives 1, 0 or EOF
// and each only when the input says so.
#include "trick.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool is_digit(std::uint8_t c)
{
    return std::isdigit(c) != 0;
}

// The answer taken must end at where the reader stopped: the digits of a
// number of that value, perhaps followed by a ")", with no minus sign.
bool typed_as_answer(const std::uint8_t* data, std::size_t size, std::size_t end,
                     std::int32_t answer)
{
    std::size_t digits_end = end;
    if (digits_end > 0 && data[digits_end - 1] == ')')
        --digits_end;
    if (digits_end < size && is_digit(data[digits_end]))
        return false;
    std::size_t at = digits_end;
    while (at > 0 && is_digit(data[at - 1]))
        --at;
    if (at == digits_end || (at > 0 && data[at - 1] == '-'))
        return false;
    std::int32_t value = 0;
    for (std::size_t i = at; i < digits_end && value <= 3; ++i)
        value = value * 10 + (data[i] - '0');
    return value == answer;
}

std::FILE* open_bytes(std::uint8_t* copy, std::size_t size)
{
    std::FILE* in = fmemopen(copy, size, "r");
    check(in != nullptr);
    return in;
}

void fuzz_answers(const std::uint8_t* data, std::uint8_t* copy, std::size_t size)
{
    std::FILE* in = open_bytes(copy, size);
    std::size_t answers = 0;
    std::int32_t choice = 0;
    for (;;) {
        const int got = read_pile(choice, in);
        if (got == EOF)
            break;
        check(got == 1);
        check(choice >= 1 && choice <= 3);
        const long at = std::ftell(in);
        check(at > 0 && static_cast<std::size_t>(at) <= size);
        check(typed_as_answer(data, size, static_cast<std::size_t>(at), choice));
        // Each answer takes at least one byte, so a reader that loops
        // without reading would show here.
        check(++answers <= size);
    }
    check(std::ftell(in) == static_cast<long>(size));
    check(read_pile(choice, in) == EOF);
    std::fclose(in);
}

void fuzz_final(const std::uint8_t* data, std::uint8_t* copy, std::size_t size)
{
    std::FILE* in = open_bytes(copy, size);
    std::int32_t spare = 0;
    const int got = read_final(spare, in);
    std::size_t first = 0;
    while (first < size && std::isspace(data[first]))
        ++first;
    const bool signed_number = first + 1 < size && (data[first] == '+' || data[first] == '-') &&
                               is_digit(data[first + 1]);
    if (first == size)
        check(got == EOF);
    else if (is_digit(data[first]) || signed_number)
        check(got == 1);
    else
        check(got == 0);
    std::fclose(in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A private copy of exactly size bytes, so that any read past its end
    // is caught by AddressSanitizer.
    auto* copy = static_cast<std::uint8_t*>(std::malloc(size ? size : 1));
    check(copy != nullptr);
    if (size)
        std::memcpy(copy, data, size);
    fuzz_answers(data, copy, size);
    fuzz_final(data, copy, size);
    std::free(copy);
    return 0;
}
