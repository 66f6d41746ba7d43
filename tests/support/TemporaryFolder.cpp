/*
 * Names a folder from prefix, process id and a counter, and deletes it at the end.
 */
#include "tests/support/TemporaryFolder.h"

#include <atomic>
#include <fmt/format.h>
#include <system_error>
#include <unistd.h>

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    static std::atomic<int> made{0};
    path_ = std::filesystem::temp_directory_path() /
            fmt::format("{}-{}-{}", prefix, static_cast<long>(::getpid()), made.fetch_add(1));
    // A finished process with the same id may have left this path behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
