/*
 * Reads, writes, deletes and lists files through std::filesystem, streams and POSIX calls, and
 * reports refusals by return value. Reads go through ReadWhole, which collects a file block by
 * block. Writes go through WriteAllBytes, which fills and flushes a temporary file beside the
 * target, renames it over the target and then flushes the folder; that order keeps the new name
 * from appearing before its content is on the disk. The two listing methods share ListEntries, and
 * the two time methods share StatX and LocalFromUnix.
 */
#include "platform/sys/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// A file descriptor that closes itself.
class FileHandle {
public:
    explicit FileHandle(int fd) noexcept : fd_(fd) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    [[nodiscard]] int Get() const noexcept { return fd_; }
    [[nodiscard]] bool Valid() const noexcept { return fd_ >= 0; }
    // Forgets the descriptor whatever close reports, so that the destructor cannot close a number
    // the system has since given to another file. Closing twice is harmless and gives true.
    bool Close() noexcept {
        if (fd_ < 0) {
            return true;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

// write may take only part of the data, so the loop goes on from the first unwritten byte. A call
// interrupted by a signal before it wrote anything is repeated unchanged.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Stays in the target's folder because rename cannot cross file systems. The random number and
// process id make a clash unlikely, and O_EXCL in WriteAllBytes makes one fail instead of
// overwriting a file.
fs::path TemporarySibling(const fs::path& target) {
    std::random_device device;
    const auto suffix = std::to_string(device()) + std::to_string(::getpid());
    return target.parent_path() / ("." + target.filename().string() + ".tmp" + suffix);
}

// Makes the rename itself durable; a folder that cannot be opened only loses that guarantee.
void SyncDirectory(const fs::path& directory) {
    const FileHandle handle(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY));
    if (handle.Valid()) {
        ::fsync(handle.Get());
    }
}

template <typename Container>
std::optional<Container> ReadWhole(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    Container content;
    std::array<char, 65536> buffer{};
    // The last block is usually short, which makes read fail although bytes arrived; gcount keeps
    // them. A file of 70,000 bytes comes as 65,536 and then 4,464.
    while (stream.read(buffer.data(), buffer.size()) || stream.gcount() > 0) {
        content.insert(content.end(), buffer.data(), buffer.data() + stream.gcount());
    }
    if (stream.bad()) {
        return std::nullopt;
    }
    return content;
}

// Earlier stars need no second try, so one remembered position is enough and there is no
// recursion. For "*ab" and "aab", the star first takes nothing, 'b' fails against the second 'a',
// and the retry lets the star take one character, after which "ab" matches.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match: remember the last '*' and retry from one character further.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty rest.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<fs::path> ListEntries(const fs::path& directory, std::string_view pattern, bool wantDirectories) {
    std::vector<fs::path> entries;
    std::error_code error;
    // An error while opening or advancing ends the loop and keeps what was found so far. typeError
    // is separate, so one entry whose type cannot be read is left out without ending the listing.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const bool isDirectory = it->is_directory(typeError);
        const bool isFile = it->is_regular_file(typeError);
        if ((wantDirectories ? isDirectory : isFile) &&
            MatchesPattern(it->path().filename().string(), pattern)) {
            entries.push_back(it->path());
        }
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// A tick is 100 nanoseconds, so half a second, 500,000,000 nanoseconds, adds 5,000,000 ticks; any
// remainder is dropped. The clamp keeps extreme file times within what DateTime can hold.
DateTime LocalFromUnix(std::int64_t seconds, std::uint32_t nanoseconds) {
    const std::int64_t ticks = DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond +
                               static_cast<std::int64_t>(nanoseconds / 100);
    return DateTime(std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks), DateTimeKind::Utc)
        .ToLocalTime();
}

std::optional<struct statx> StatX(const fs::path& path, unsigned int mask) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), 0, mask, &info) != 0) {
        return std::nullopt;
    }
    return info;
}

}  // namespace

std::optional<std::string> Files::ReadAllText(const Path& path) {
    std::optional<std::string> text = ReadWhole<std::string>(path);
    // substr shortens itself for a text of fewer than three bytes, which then does not equal the
    // mark.
    if (text && std::string_view(*text).substr(0, Utf8Mark.size()) == Utf8Mark) {
        text->erase(0, Utf8Mark.size());
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const Path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

bool Files::WriteAllText(const Path& path, std::string_view text) {
    return WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Files::WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes) {
    // A path ending in a slash has no file name, and a folder cannot be replaced by a file.
    if (path.filename().empty() || DirectoryExists(path)) {
        return false;
    }
    const fs::path temporary = TemporarySibling(path);
    FileHandle handle(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!handle.Valid()) {
        return false;
    }
    const bool written = WriteFully(handle.Get(), bytes.data(), bytes.size()) && ::fsync(handle.Get()) == 0;
    // Close comes first in the condition so that it runs even after a failed write, and its own
    // failure counts as well. On any failure the temporary file is removed and the target keeps
    // its old content.
    if (!handle.Close() || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(path.parent_path());
    return true;
}

bool Files::Exists(const Path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Files::DirectoryExists(const Path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Files::Delete(const Path& path) {
    // fs::remove would also delete an empty folder, hence this check. A missing file is no error
    // and gives true.
    if (DirectoryExists(path)) {
        return false;
    }
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

bool Files::CreateDirectory(const Path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The final state decides, so a folder that was already there counts as success.
    return DirectoryExists(path);
}

bool Files::DeleteDirectory(const Path& path, bool recursive) {
    if (!DirectoryExists(path)) {
        return false;
    }
    std::error_code error;
    if (recursive) {
        fs::remove_all(path, error);
    } else {
        // Without recursive, a folder that still has entries is refused by the file system and the
        // result is false.
        fs::remove(path, error);
    }
    return !error && !DirectoryExists(path);
}

std::vector<Files::Path> Files::GetFiles(const Path& directory, std::string_view searchPattern) {
    return ListEntries(directory, searchPattern, false);
}

std::vector<Files::Path> Files::GetDirectories(const Path& directory, std::string_view searchPattern) {
    return ListEntries(directory, searchPattern, true);
}

std::optional<DateTime> Files::GetCreationTime(const Path& path) {
    const auto info = StatX(path, STATX_BTIME | STATX_CTIME);
    if (!info) {
        return std::nullopt;
    }
    // stx_mask tells which fields were really filled in; both times are requested at once, so the
    // fallback needs no second call.
    const struct statx_timestamp& stamp =
        (info->stx_mask & STATX_BTIME) != 0 ? info->stx_btime : info->stx_ctime;
    return LocalFromUnix(stamp.tv_sec, stamp.tv_nsec);
}

std::optional<DateTime> Files::GetLastWriteTime(const Path& path) {
    const auto info = StatX(path, STATX_MTIME);
    if (!info) {
        return std::nullopt;
    }
    return LocalFromUnix(info->stx_mtime.tv_sec, info->stx_mtime.tv_nsec);
}

}  // namespace sys
