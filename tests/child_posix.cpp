// SPDX-License-Identifier: MIT
// The POSIX side of child.h: the program started with posix_spawn, its
// standard streams on pipes, a pseudo-terminal or a device, and a
// temporary file.
#include "child.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <utility>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// Not every C library declares it in <unistd.h>; macOS's does not.
extern char** environ; // NOLINT(readability-redundant-declaration)

const int end_of_input_status = 255;
const char* const full_device = "/dev/full";
const int closed_pipe_status = 128 + SIGPIPE;
const bool text_mode_streams = false;
// A terminal that has hung up fails every write with EIO.
const child_output losable_output = child_output::terminal;
const int lost_output_errno = EIO;
const int failed_input_errno = EAGAIN;

struct child_process {
    pid_t pid = -1;
    int to = -1;
    int from = -1;
    int input = -1; // our copy of the child's end of a can_fail input
    std::FILE* err = nullptr;
    int status = not_exited; // once it has been waited for
};

namespace {

void close_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// A pseudo-terminal's controlling end, whose other end's name is left in
// name: the child's standard output, as a terminal of no session.  Line
// ends pass as they are written, as through a pipe.
int open_terminal(std::string& name)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return -1;
    termios settings{};
    const char* other_end = grantpt(master) == 0 && unlockpt(master) == 0 ? ptsname(master) : nullptr;
    if (other_end == nullptr || tcgetattr(master, &settings) != 0) {
        close(master);
        return -1;
    }
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(master, TCSANOW, &settings);
    name = other_end;
    return master;
}

} // namespace

long this_process_id()
{
    return static_cast<long>(getpid());
}

// A system may have no pseudo-terminals to give, as in a bare chroot.
bool can_give(child_output output)
{
    if (output == child_output::full)
        return access(full_device, W_OK) == 0;
    if (output == child_output::terminal) {
        std::string name;
        const int terminal = open_terminal(name);
        if (terminal < 0)
            return false;
        close(terminal);
    }
    return true;
}

child_process* start_child(const char* program, child_output output, child_input input,
                           const std::vector<std::string>& arguments)
{
    // Writing to a program that has already ended must fail, not kill us.
    std::signal(SIGPIPE, SIG_IGN);
    if (!can_give(output))
        return nullptr;

    // The emulator that runs a cross-built program, if any, comes first.
    const char* const emulator[] = {PILE_TRICK_EMULATOR nullptr};
    std::vector<char*> argv;
    for (const char* word : emulator)
        if (word != nullptr)
            argv.push_back(const_cast<char*>(word));
    argv.push_back(const_cast<char*>(program));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // posix_spawn reports a failed exec, but not where an emulator runs
    // this suite (the child then ends with 127), so look first.
    if (access(argv[0], X_OK) != 0 || access(program, R_OK) != 0)
        return nullptr;

    auto* child = new child_process;
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    bool ready = pipe(in) == 0 && pipe(out) == 0 && (child->err = std::tmpfile()) != nullptr;
    std::string terminal;
    if (ready && output == child_output::terminal) {
        // The terminal's controlling end stands where the pipe would.
        close_fd(out[0]);
        close_fd(out[1]);
        ready = (out[0] = open_terminal(terminal)) >= 0;
    }
    if (ready) {
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        if (input != child_input::unreadable)
            posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        else
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_WRONLY, 0);
        if (output == child_output::pipe)
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        else if (output == child_output::full)
            posix_spawn_file_actions_addopen(&actions, 1, full_device, O_WRONLY, 0);
        else if (output == child_output::terminal)
            posix_spawn_file_actions_addopen(&actions, 1, terminal.c_str(), O_WRONLY | O_NOCTTY, 0);
        else
            posix_spawn_file_actions_addclose(&actions, 1);
        posix_spawn_file_actions_adddup2(&actions, fileno(child->err), 2);
        for (const int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        // Ours ignores SIGPIPE; the program must meet the system's default.
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        ready = posix_spawn(&child->pid, argv[0], &actions, &attributes, argv.data(), environ) == 0;
        if (!ready)
            child->pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    // The child's end of the pipe shares its file status with the child's
    // standard input, so that fail_input can change it later.
    if (input == child_input::can_fail)
        child->input = in[0];
    else
        close_fd(in[0]);
    close_fd(out[1]);
    child->to = in[1];
    child->from = out[0];
    if (!ready) {
        std::string ignored;
        finish_child(child, ignored, 0);
        return nullptr;
    }
    return child;
}

bool send_to(child_process* child, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(child->to, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void end_input(child_process* child)
{
    close_fd(child->to);
}

void end_output(child_process* child)
{
    close_fd(child->from);
}

bool fail_input(child_process* child)
{
    const int flags = child->input >= 0 ? fcntl(child->input, F_GETFL) : -1;
    return flags >= 0 && fcntl(child->input, F_SETFL, flags | O_NONBLOCK) == 0 &&
           send_to(child, "\n");
}

int read_from(child_process* child, std::string& text, int timeout_ms)
{
    const auto deadline = child_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (child->from >= 0) {
        pollfd ready{child->from, POLLIN, 0};
        const int polled = poll(&ready, 1, ms_left(deadline));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0)
            return -1;
        char buffer[4096];
        const ssize_t n = polled > 0 ? read(child->from, buffer, sizeof buffer) : -1;
        if (n <= 0)
            return 0;
        text.append(buffer, static_cast<std::size_t>(n));
        return 1;
    }
    return 0;
}

int wait_child(child_process* child, int timeout_ms)
{
    if (child->pid <= 0 || child->status != not_exited)
        return child->status;
    const auto deadline = child_clock::now() + std::chrono::milliseconds(timeout_ms);
    int how = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child->pid, &how, WNOHANG)) == 0 && ms_left(deadline) > 0)
        usleep(1000);
    if (ended != child->pid)
        return not_exited;
    child->pid = -1;
    // As a shell shows it: a program ended by a signal as 128 + its number.
    child->status = WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
    return child->status;
}

int finish_child(child_process* child, std::string& err, int timeout_ms)
{
    close_fd(child->to);
    close_fd(child->from);
    close_fd(child->input);
    int status = wait_child(child, timeout_ms);
    if (child->pid > 0) {
        kill(child->pid, SIGKILL);
        waitpid(child->pid, nullptr, 0);
        status = not_exited;
    }
    if (child->err != nullptr) {
        if (std::fseek(child->err, 0, SEEK_SET) == 0)
            for (int c = std::getc(child->err); c != EOF; c = std::getc(child->err))
                err += static_cast<char>(c);
        std::fclose(child->err);
    }
    delete child;
    return status;
}
