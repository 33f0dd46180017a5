// SPDX-License-Identifier: MIT
// The Windows side of child.h: the program started with CreateProcess,
// its standard streams on anonymous pipes and a temporary file.
#include "child.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <utility>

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

long this_process_id()
{
    return static_cast<long>(GetCurrentProcessId());
}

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
        // Wine, on a loaded machine, may fail to lay out a new process's
        // memory (STATUS_CONFLICTING_ADDRESSES): a start that never reached
        // the program's main, made once more, and said.
        ready = false;
        for (int attempt = 1; attempt <= 2 && !ready; ++attempt) {
            ready = CreateProcessA(program, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   nullptr, &start, &info);
            if (!ready && attempt == 1)
                std::fprintf(stderr, "CreateProcess failed (%lu): started again\n", GetLastError());
        }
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
    const auto deadline = child_clock::now() + std::chrono::milliseconds(timeout_ms);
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
