// SPDX-License-Identifier: MIT
#include "trick.h"

#include <cerrno>
#include <cstring>

int end_run(int status)
{
    // Output written to a full disk or a closed descriptor is gone without
    // a trace, so the status must not claim the user saw the trick.  The
    // stream keeps its error flag once a write has failed, even when the
    // buffer it dropped leaves nothing for this last flush to try.
    if (std::fflush(stdout) != EOF && !std::ferror(stdout))
        return status;
    const int why = errno;
    if (why != 0)
        std::fprintf(stderr, "pile_trick: cannot write to standard output: %s\n",
                     std::strerror(why));
    else
        std::fprintf(stderr, "pile_trick: cannot write to standard output\n");
    return output_lost;
}
