// SPDX-License-Identifier: MIT
#include "trick.h"

#include <cerrno>
#include <cstring>

namespace {

// One line on standard error: what could not be done, and why if known.
void say_why(const char* what, int why)
{
    if (why != 0)
        std::fprintf(stderr, "pile_trick: %s: %s\n", what, std::strerror(why));
    else
        std::fprintf(stderr, "pile_trick: %s\n", what);
}

} // namespace

int end_run(int status)
{
    // Taken first: the read that ended the run is the last call that can
    // have set it.
    const int read_errno = errno;

    // Output written to a full disk or a closed descriptor is gone without
    // a trace, so the status must not claim the user saw the trick.  The
    // stream keeps its error flag once a write has failed, even when the
    // buffer it dropped leaves nothing for this last flush to try.
    if (std::fflush(stdout) == EOF || std::ferror(stdout)) {
        say_why("cannot write to standard output", errno);
        return output_lost;
    }

    // Input that failed ends the run as its end does, and with the same
    // status, but a fault must not pass for a user who stopped typing.
    if (status == EOF && std::ferror(stdin))
        say_why("cannot read standard input", read_errno);
    return status;
}
