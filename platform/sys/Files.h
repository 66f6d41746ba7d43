#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/DateTime.h"

namespace sys {

// Whole-file and folder helpers. None of them throws: reads give none and changes give false
// when the file system refuses, so callers can log and carry on with a default.
class Files {
public:
    using Path = std::filesystem::path;

    // The whole file; a UTF-8 byte order mark at its start is dropped.
    static std::optional<std::string> ReadAllText(const Path& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const Path& path);

    // Replaces the file atomically: the bytes go to a temporary file in the same folder, which
    // is flushed to the disk and then renamed over the target. Readers see the old or the new
    // file, never a part of one, even if the process dies midway.
    static bool WriteAllText(const Path& path, std::string_view text);
    static bool WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes);

    static bool Exists(const Path& path);  // a file (not a folder)
    static bool DirectoryExists(const Path& path);
    static bool Delete(const Path& path);  // true when no file is there afterwards

    static bool CreateDirectory(const Path& path);  // with any missing parents
    static bool DeleteDirectory(const Path& path, bool recursive = true);

    // Entries of a folder whose names match a pattern with '*' (any run) and '?' (one
    // character), sorted by name; empty when the folder cannot be read.
    static std::vector<Path> GetFiles(const Path& directory, std::string_view searchPattern = "*");
    static std::vector<Path> GetDirectories(const Path& directory, std::string_view searchPattern = "*");

    // Local times. Creation is the birth time where the file system records it, else the time
    // of the last status change.
    static std::optional<DateTime> GetCreationTime(const Path& path);
    static std::optional<DateTime> GetLastWriteTime(const Path& path);
};

}  // namespace sys
