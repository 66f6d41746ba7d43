#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A driver program run as a child process: its standard output read line by line, its error output kept in
// a file, and the means to stop it (a signal, or waiting for its end). A child still running when this is
// destroyed is killed and reaped.
class DriverProcess {
public:
    // Starts `program` with `arguments`; its error output goes to `errorLog`.
    DriverProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& errorLog);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // The next line the driver reported ("driver: " stripped), or none when it ended or nothing came within
    // `patience` (a bound against a hung child, not a measure).
    [[nodiscard]] std::optional<std::string> NextReport(std::chrono::milliseconds patience);
    // Every report until the child's output ends.
    [[nodiscard]] std::vector<std::string> RemainingReports(std::chrono::milliseconds patience);

    void Signal(int signal) const;
    // Waits for the end; the exit code, or 128 + the signal that ended it.
    int Wait();

private:
    [[nodiscard]] std::optional<std::string> NextLine(std::chrono::milliseconds patience);

    pid_t child_ = -1;
    int output_ = -1;
    std::string pending_;
    std::optional<int> status_;
};

// Runs a driver to its end and gives its reports.
[[nodiscard]] std::vector<std::string> RunDriver(const std::filesystem::path& program,
                                                 const std::vector<std::string>& arguments,
                                                 const std::filesystem::path& errorLog,
                                                 int* exitCode = nullptr);
