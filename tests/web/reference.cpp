// SPDX-License-Identifier: MIT
// For the web page's tests: the native program, linked with the clock
// and the generator of the page's C library, so that both deal the same
// tables.  Emscripten's C library is musl, whose rand differs from
// glibc's; the clock is the second PILE_TRICK_CLOCK names, as frozen in
// the page.  A program's own definitions of these stand in for the C
// library's.  No header is included, so that none declares them first.
extern "C" {

char* getenv(const char* name);

namespace {
unsigned long long musl_seed = 0;
}

void srand(unsigned seed)
{
    musl_seed = seed - 1ULL;
}

int rand()
{
    musl_seed = 6364136223846793005ULL * musl_seed + 1;
    return static_cast<int>(musl_seed >> 33);
}

long time(long* seconds)
{
    long now = 0;
    for (const char* digit = getenv("PILE_TRICK_CLOCK"); digit != nullptr && *digit != '\0'; ++digit)
        now = now * 10 + (*digit - '0');
    if (seconds != nullptr)
        *seconds = now;
    return now;
}
}
