/*
 * Starts a program with its standard output on a pipe, cuts that output into lines and passes on
 * those that carry the report prefix. The constructor leaves the child's id and the pipe's read
 * end to the other methods. Reports are all drawn through NextLine, which keeps the bytes not yet
 * handed out. Wait records the exit status once, and from then on Signal does nothing.
 */
#include "tests/drivers/DriverProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::string_view kReportPrefix = "driver: ";

}  // namespace

DriverProcess::DriverProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& errorLog) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Built before the fork because the child may not allocate. The pointers lead into the strings
    // of argv, which must not change from here on.
    std::vector<char*> pointers;
    for (std::string& argument : argv) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) {
        throw std::runtime_error("cannot make a pipe for the driver");
    }
    child_ = fork();
    if (child_ == -1) {
        throw std::runtime_error("cannot start the driver");
    }
    if (child_ == 0) {
        // Only async-signal-safe calls between fork and exec.
        dup2(pipe[1], STDOUT_FILENO);
        const int log = open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log != -1) {
            dup2(log, STDERR_FILENO);
        }
        close(pipe[0]);
        close(pipe[1]);
        execv(pointers[0], pointers.data());
        // Reached only if execv failed; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // While the parent held a write end, the pipe would never report its end.
    close(pipe[1]);
    output_ = pipe[0];
}

DriverProcess::~DriverProcess() {
    if (!status_) {
        Signal(SIGKILL);
        Wait();
    }
    if (output_ != -1) {
        close(output_);
    }
}

std::optional<std::string> DriverProcess::NextLine(std::chrono::milliseconds patience) {
    // Fixed once, so output that arrives in pieces without a newline cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waiting{output_, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) != 1) {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> DriverProcess::NextReport(std::chrono::milliseconds patience) {
    // Patience applies to each line, so a line without the prefix starts it afresh.
    while (auto line = NextLine(patience)) {
        if (line->starts_with(kReportPrefix)) {
            return line->substr(kReportPrefix.size());
        }
    }
    return std::nullopt;
}

std::vector<std::string> DriverProcess::RemainingReports(std::chrono::milliseconds patience) {
    std::vector<std::string> reports;
    while (auto report = NextReport(patience)) {
        reports.push_back(std::move(*report));
    }
    return reports;
}

void DriverProcess::Signal(int signal) const {
    // Once the child is reaped, its id may belong to another process.
    if (!status_) {
        kill(child_, signal);
    }
}

int DriverProcess::Wait() {
    if (!status_) {
        int raw = 0;
        while (waitpid(child_, &raw, 0) == -1 && errno == EINTR) {
        }
        // An exit with 2 gives 2; an end by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return *status_;
}

std::vector<std::string> RunDriver(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments,
                                   const std::filesystem::path& errorLog, int* exitCode) {
    DriverProcess driver(program, arguments, errorLog);
    // Read before waiting, since a child that fills the pipe blocks until someone reads it.
    auto reports = driver.RemainingReports(std::chrono::seconds(20));
    const int code = driver.Wait();
    if (exitCode != nullptr) {
        *exitCode = code;
    }
    return reports;
}
