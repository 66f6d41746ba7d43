/*
 * Answers questions about the device from Linux files, system calls and the environment. The
 * identifier is settled at the first request and then served from memory, while the other answers
 * are read afresh at each call. A source that gives nothing usable leads to a fallback value
 * rather than an error. Only the identifier path writes to the disk and logs.
 */
#include "platform/engine/device/DesktopSystemInfo.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <system_error>
#include <unistd.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/MoveAside.h"
#include "platform/sys/Files.h"
#include "platform/sys/Guid.h"
#include "platform/sys/NumberParse.h"

namespace engine {
namespace {

constexpr std::size_t kMaxIdentifierLength = 128;

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// A file that cannot be read and one that holds only whitespace both give an empty string, so
// callers test for one case.
std::string ReadTrimmed(const std::filesystem::path& file) {
    const auto text = sys::Files::ReadAllText(file);
    return text ? Trimmed(*text) : std::string();
}

// Plain ASCII ranges keep the result independent of the C locale. A text of 128 characters passes
// and one of 129 does not.
bool IsIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= kMaxIdentifierLength &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
           });
}

// PRETTY_NAME of the distribution's release record, without its quotes.
std::string DistributionName() {
    const auto text = sys::Files::ReadAllText("/etc/os-release");
    if (!text) {
        return {};
    }
    constexpr std::string_view kKey = "PRETTY_NAME=";
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (line.starts_with(kKey)) {
            std::string value = Trimmed(line.substr(kKey.size()));
            // Removes every double quote in the value, not just the outer pair.
            std::erase(value, '"');
            return value;
        }
        // The last line may lack a newline. Adding 1 to npos would wrap to 0 and scan the same
        // text forever, so that case ends the loop with an empty rest.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return {};
}

}  // namespace

DesktopSystemInfo::DesktopSystemInfo(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::string DesktopSystemInfo::DeviceUniqueIdentifier() {
    // The result is kept even when it could not be written to the disk, so one object gives the
    // same answer throughout.
    if (!identifier_) {
        identifier_ = LoadOrMakeIdentifier();
    }
    return *identifier_;
}

std::string DesktopSystemInfo::LoadOrMakeIdentifier() const {
    const std::string made = sys::Guid::NewGuid().ToString("N");
    if (dataFolder_.empty()) {
        Debug::LogWarning("SystemInfo: there is no data folder; the device identifier lasts this run only");
        return made;
    }
    const auto file = dataFolder_ / kIdentifierFile;
    if (sys::Files::Exists(file)) {
        const std::string stored = ReadTrimmed(file);
        if (IsIdentifier(stored)) {
            return stored;
        }
        std::error_code error;
        // The move comes before the write below, which goes to the same path and would replace the
        // old content.
        const auto movedTo = MoveAside(file, error);
        Debug::LogError(fmt::format(
            "SystemInfo: the device identifier in '{}' cannot be read; it was {} and a "
            "new one is made",
            file.string(), movedTo ? "moved to '" + movedTo->string() + "'" : "left: " + error.message()));
    }
    // The folder comes first because the file is written into it. If either step fails, the new
    // identifier is still returned.
    if (!sys::Files::CreateDirectory(dataFolder_) || !sys::Files::WriteAllText(file, made)) {
        Debug::LogError(
            fmt::format("SystemInfo: the device identifier could not be kept in '{}'; it lasts this "
                        "run only",
                        file.string()));
    }
    return made;
}

std::string DesktopSystemInfo::DeviceModel() {
    std::string model = ReadTrimmed("/sys/devices/virtual/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string DesktopSystemInfo::OperatingSystem() {
    utsname system{};
    // If uname fails, plain "Linux" stands in, and the distribution is still appended when it is
    // known.
    std::string text = uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Linux";
    if (const std::string distribution = DistributionName(); !distribution.empty()) {
        text += " " + distribution;
    }
    return text;
}

float DesktopSystemInfo::BatteryLevel() {
    std::error_code error;
    // With the error_code form, a missing folder gives an end iterator instead of an exception, so
    // the loop is skipped and -1 is returned.
    for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", error)) {
        if (ReadTrimmed(supply.path() / "type") != "Battery") {
            continue;
        }
        // The first battery whose capacity parses decides; one that does not parse is passed over.
        // A capacity of 87 gives 0.87, and 104 is held to 1.0.
        if (const auto percent = sys::TryParseInt32(ReadTrimmed(supply.path() / "capacity"))) {
            return static_cast<float>(std::clamp(*percent, 0, 100)) / 100.0f;
        }
    }
    return -1.0f;
}

int DesktopSystemInfo::SystemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    constexpr long long kMegabyte = 1024LL * 1024LL;
    // Widening before the multiplication avoids overflow where long has 32 bits. For example,
    // 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / kMegabyte);
}

SystemLocale DesktopSystemInfo::Locale() {
    // getenv gives null for an unset variable, which a string_view must not be built from.
    const char* lang = std::getenv("LANG");  // NOLINT(concurrency-mt-unsafe): read on the main thread
    return SystemLocale::FromPosixName(lang != nullptr ? lang : "");
}

}  // namespace engine
