/*
 * Checks a URL's scheme and characters, then starts an external program with it and returns
 * without waiting. The ids of started children stay in running_ until waitpid has collected them,
 * so ended ones do not linger as zombies.
 */
#include "platform/engine/device/SystemUrlHandler.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/engine/log/Debug.h"

extern char** environ;  // NOLINT: the process environment, handed on to the program

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kAllowedSchemes = {"http", "https", "mailto"};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The scheme before the first ':' in lower case, when it is a well-formed one; empty otherwise.
std::string SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    // The test for a colon at 0 also covers an empty scheme, as in ":x".
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(url.front())) {
        return {};
    }
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        const bool allowed = IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!allowed) {
            return {};
        }
        scheme.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return scheme;
}

bool HasControlCharacters(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as below
        // 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

SystemUrlHandler::SystemUrlHandler(std::string program) : program_(std::move(program)) {}

SystemUrlHandler::~SystemUrlHandler() {
    ReapFinished();
}

bool SystemUrlHandler::IsAllowed(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    // An ill-formed scheme comes back empty and matches no entry in the list.
    return !HasControlCharacters(url) &&
           std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) != kAllowedSchemes.end();
}

void SystemUrlHandler::OpenURL(std::string_view url) {
    Debug::Log(fmt::format("OpenURL: {}", url));
    if (!IsAllowed(url)) {
        Debug::LogError(
            fmt::format("OpenURL refused '{}': only http, https and mailto links are opened", url));
        return;
    }
    ReapFinished();
    std::string program = program_;
    // The argument array needs writable, null-terminated text, which a string_view does not
    // promise, so both strings are copied.
    std::string argument(url);
    std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value rather than errno, so strerror is given that value.
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (failure != 0) {
        Debug::LogError(fmt::format("OpenURL could not start '{}': {}", program_, std::strerror(failure)));
        return;
    }
    running_.push_back(child);
}

void SystemUrlHandler::WaitForLaunches() {
    for (const pid_t child : running_) {
        int status = 0;
        // A signal can interrupt the wait before the child ends, so EINTR means trying again.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    running_.clear();
}

void SystemUrlHandler::ReapFinished() {
    std::erase_if(running_, [](pid_t child) {
        int status = 0;
        // Zero means the child still runs and stays listed. Its id means it was collected, and -1
        // that it cannot be waited for; both drop the entry.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace engine
