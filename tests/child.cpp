// SPDX-License-Identifier: MIT
#include "child.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <utility>

namespace {

using clock_type = std::chrono::steady_clock;

int ms_left(clock_type::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - clock_type::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

} // namespace

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

const int end_of_input_status = -1;
const char* const full_device = "Z:\\dev\\full";
// No signal: the write fails, and the program reports its lost output.
const int closed_pipe_status = 2;
const bool text_mode_streams = true;
// A write to a pipe whose reader has gone, and a read of an empty pipe
// that does not wait, both fail with ERROR_NO_DATA, which the C runtime
// reports as EINVAL.
const child_output losable_output = child_output::pipe;
const int lost_output_errno = EINVAL;
const int failed_input_errno = EINVAL;

struct child_process {
    HANDLE process = nullptr;
    HANDLE to = nullptr;
    HANDLE from = nullptr;
    HANDLE err = nullptr;
    HANDLE input = nullptr; // our copy of the child's end of a can_fail input
    int status = not_exited; // once it has been waited for
};

namespace {

// The null device, open for access alone: a handle the child may not
// write stands for a closed standard output, one it may not read for an
// unreadable standard input.
HANDLE inheritable_null_device(DWORD access)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileA("NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       OPEN_EXISTING, 0, nullptr);
}

// Windows has no device that is always full, but Wine reaches the Unix
// one through its drive Z:.  A child with no standard output handle is
// given the console's, so a closed one is stood for by the null device.
HANDLE inheritable_output(child_output output)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (output == child_output::full)
        return CreateFileA(full_device, GENERIC_WRITE, FILE_SHARE_WRITE, &inherit,
                           OPEN_EXISTING, 0, nullptr);
    return inheritable_null_device(GENERIC_READ);
}

} // namespace

bool can_give(child_output output)
{
    if (output == child_output::pipe)
        return true;
    // A console is no terminal a test can hang up.
    if (output == child_output::terminal)
        return false;
    HANDLE h = inheritable_output(output);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

namespace {

void close_handle(HANDLE& h)
{
    if (h != nullptr && h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
    h = nullptr;
}

// A temporary file the child can inherit, gone when the last handle is.
HANDLE inheritable_temporary_file()
{
    char dir[MAX_PATH];
    char path[MAX_PATH];
    if (GetTempPathA(MAX_PATH, dir) == 0 || GetTempFileNameA(dir, "ptk", 0, path) == 0)
        return INVALID_HANDLE_VALUE;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileA(path, GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                       nullptr);
}

} // namespace

child_process* start_child(const char* program, child_output output, child_input input,
                           const std::vector<std::string>& arguments)
{
    if (!can_give(output))
        return nullptr;
    std::string command_line = "pile_trick";
    for (const std::string& argument : arguments)
        command_line += " " + argument;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE in_read = nullptr, in_write = nullptr, out_read = nullptr, out_write = nullptr;
    auto* child = new child_process;
    bool ready = CreatePipe(&in_read, &in_write, &inherit, 0) &&
                 CreatePipe(&out_read, &out_write, &inherit, 0) &&
                 SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0) &&
                 SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0) &&
                 (child->err = inheritable_temporary_file()) != INVALID_HANDLE_VALUE;
    if (ready) {
        STARTUPINFOA start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        if (output != child_output::pipe) {
            close_handle(out_write);
            out_write = inheritable_output(output);
        }
        if (input == child_input::unreadable) {
            close_handle(in_read);
            in_read = inheritable_null_device(GENERIC_WRITE);
        }
        start.hStdInput = in_read;
        start.hStdOutput = out_write;
        start.hStdError = child->err;
        PROCESS_INFORMATION info{};
        ready = CreateProcessA(program, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               nullptr, &start, &info);
        if (ready) {
            CloseHandle(info.hThread);
            child->process = info.hProcess;
        }
    }
    // The pipe's blocking mode is the child's too, so fail_input can change it.
    if (input == child_input::can_fail)
        std::swap(child->input, in_read);
    close_handle(in_read);
    close_handle(out_write);
    child->to = in_write;
    child->from = out_read;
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
        DWORD n = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 65536));
        if (child->to == nullptr || !WriteFile(child->to, text.data() + done, chunk, &n, nullptr) ||
            n == 0)
            return false;
        done += n;
    }
    return true;
}

void end_input(child_process* child)
{
    close_handle(child->to);
}

void end_output(child_process* child)
{
    close_handle(child->from);
}

bool fail_input(child_process* child)
{
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    return child->input != nullptr && SetNamedPipeHandleState(child->input, &mode, nullptr, nullptr) &&
           send_to(child, "\n");
}

int read_from(child_process* child, std::string& text, int timeout_ms)
{
    // Anonymous pipes have no wait with a time out, so look and nap.
    const auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        DWORD waiting = 0;
        if (child->from == nullptr ||
            !PeekNamedPipe(child->from, nullptr, 0, nullptr, &waiting, nullptr))
            return 0;
        if (waiting > 0) {
            char buffer[4096];
            DWORD n = 0;
            if (!ReadFile(child->from, buffer, std::min<DWORD>(waiting, sizeof buffer), &n,
                          nullptr) ||
                n == 0)
                return 0;
            text.append(buffer, n);
            return 1;
        }
        if (ms_left(deadline) == 0)
            return -1;
        Sleep(1);
    }
}

int wait_child(child_process* child, int timeout_ms)
{
    DWORD code = 0;
    if (child->process != nullptr && child->status == not_exited &&
        WaitForSingleObject(child->process, static_cast<DWORD>(timeout_ms)) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(child->process, &code))
        child->status = static_cast<int>(code);
    return child->status;
}

int finish_child(child_process* child, std::string& err, int timeout_ms)
{
    close_handle(child->to);
    close_handle(child->from);
    int status = wait_child(child, timeout_ms);
    if (child->process != nullptr && status == not_exited) {
        TerminateProcess(child->process, 1);
        WaitForSingleObject(child->process, INFINITE);
    }
    if (child->err != nullptr && child->err != INVALID_HANDLE_VALUE &&
        SetFilePointer(child->err, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER) {
        char buffer[4096];
        DWORD n = 0;
        while (ReadFile(child->err, buffer, sizeof buffer, &n, nullptr) && n > 0)
            err.append(buffer, n);
    }
    close_handle(child->err);
    close_handle(child->input);
    close_handle(child->process);
    delete child;
    return status;
}

#else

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
    const auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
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
    const auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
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

#endif
