// SPDX-License-Identifier: MIT
// The end-to-end tests' one view of the operating system: start the
// program with its standard input and output on pipes of ours and its
// standard error in a temporary file, talk to it, and collect its end.
// child_posix.cpp and child_windows.cpp are its two sides, of which the
// build compiles the one for its system.
#ifndef TESTS_CHILD_H
#define TESTS_CHILD_H

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// Where the child's standard output goes.
enum class child_output {
    pipe,     // a pipe the test reads
    full,     // a device where every write fails for want of space
    closed,   // no standard output at all
    terminal, // a terminal the test reads, line-buffered as a user's
              // screen; end_output hangs it up, and every later write fails
};

// Where the child's standard input comes from.
enum class child_input {
    pipe,         // a pipe the test writes
    unreadable,   // a descriptor open for writing only, where every read fails
    can_fail,     // a pipe the test writes, whose reads fail_input can make fail
};

// Whether this platform can give the child that standard output.
bool can_give(child_output output);

// This test process's id, which no other process running beside it has.
long this_process_id();

// A standard output that end_output can take away while the child runs,
// so that its next write fails and the program sees it, rather than being
// ended by SIGPIPE: a terminal on POSIX, a pipe on Windows, which has no
// such signal.  lost_output_errno is what that write fails with.
extern const child_output losable_output;
extern const int lost_output_errno;

// The device child_output::full stands for, where can_give says there is one.
extern const char* const full_device;

struct child_process;

// Starts the program with the given arguments (words without blanks or
// quotes), through the emulator the build names for a cross build;
// nullptr if it could not be started.
child_process* start_child(const char* program, child_output output,
                           child_input input = child_input::pipe,
                           const std::vector<std::string>& arguments = {});

// Writes all of text to the child's standard input; false if it could not.
bool send_to(child_process* child, const std::string& text);

// Stops the child's standard input: it now reads end of input.
void end_input(child_process* child);

// Makes the reads of a child_input::can_fail input fail from now on, with
// failed_input_errno, where they would have waited for more: the pipe
// becomes non-blocking, so that an empty one gives EAGAIN on POSIX.  One
// empty line wakes a read that is waiting already.  false where the
// platform cannot do it.
bool fail_input(child_process* child);
extern const int failed_input_errno;

// Stops reading the child's standard output, as a reader that has gone
// away: its next write meets a closed pipe.
void end_output(child_process* child);

// Waits up to timeout_ms for output and appends what came to text.
// Returns 1 when some came, 0 at the end of the output, -1 on time out.
int read_from(child_process* child, std::string& text, int timeout_ms);

// The status a program's exit status shows as, as a POSIX shell or
// Windows' %ERRORLEVEL% would show it (a POSIX program ended by signal N
// as 128 + N); not_exited while it runs, or when it had to be killed.
constexpr int not_exited = -1000;

// Waits up to timeout_ms for the child to end, leaving its pipes as they
// are, and gives its status: not_exited when the time ran out.
int wait_child(child_process* child, int timeout_ms);

// Closes both pipes, waits up to timeout_ms for the child to end (then
// kills it), gives its standard error and its status, and frees it.
int finish_child(child_process* child, std::string& err, int timeout_ms);

// How the platform shows the program's returned -1 (end of input).
extern const int end_of_input_status;

// How the platform shows a program that wrote to a pipe nobody reads:
// killed by SIGPIPE on POSIX, the program's own status 2 on Windows.
extern const int closed_pipe_status;

// Whether the program's C runtime keeps its standard streams in text
// mode, as Windows' does: each "\n" is written as "\r\n", and Ctrl+Z
// (byte 26) followed by ENTER ends the input.
extern const bool text_mode_streams;

// For the two sides: what is left of a deadline, in whole milliseconds,
// never less than 0.
using child_clock = std::chrono::steady_clock;
inline int ms_left(child_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - child_clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

#endif
