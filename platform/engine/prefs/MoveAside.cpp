/*
 * Renames a file to a free timestamped name and takes its journal files along under the same
 * suffix. A failure up to and including the main rename returns none with the reason in the error
 * argument. After that the move counts as done, and a journal that cannot be renamed is passed
 * over.
 */
#include "platform/engine/prefs/MoveAside.h"

#include <array>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kJournalSuffixes = {"-wal", "-shm", "-journal"};
constexpr int kMaxAttempts = 1000;

std::string TimestampNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts);
    return std::string(text.data(), length);
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path renamed = file;
    renamed += suffix;
    return renamed;
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error) {
    const std::string stamp = ".corrupt-" + TimestampNow();
    std::string suffix = stamp;
    for (int attempt = 2; std::filesystem::exists(WithSuffix(file, suffix), error); ++attempt) {
        // Gives up when the plain stamp and "-2" to "-1000" are all taken, 1000 names in all.
        if (attempt > kMaxAttempts) {
            error = std::make_error_code(std::errc::file_exists);
            return std::nullopt;
        }
        suffix = fmt::format("{}-{}", stamp, attempt);
    }
    // exists also returns false when it fails, so the loop can end without having found a free
    // name.
    if (error) {
        return std::nullopt;
    }
    const std::filesystem::path target = WithSuffix(file, suffix);
    std::filesystem::rename(file, target, error);
    if (error) {
        return std::nullopt;
    }
    // A journal left behind would lie beside the fresh file under the very name SQLite looks for.
    for (const std::string_view journal : kJournalSuffixes) {
        const std::filesystem::path sidecar = WithSuffix(file, journal);
        std::error_code ignored;
        if (std::filesystem::exists(sidecar, ignored)) {
            std::filesystem::rename(sidecar, WithSuffix(sidecar, suffix), ignored);
        }
    }
    return target;
}

}  // namespace engine
