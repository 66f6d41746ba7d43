#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/prefs/PreferenceChanges.h"
#include "platform/engine/prefs/PreferenceStore.h"
#include "platform/engine/prefs/SqliteDatabase.h"

namespace engine {

enum class PreferenceFileState {
    Ready,
    Unreadable,   // not a database, damaged, of an unsupported format or of another shape: it will never read
    Unavailable,  // could not be opened or written now (permissions, locks, disk): left untouched
};

// The preference file: a table of keys, each with its kind and value. It runs with a write-ahead
// log and full syncs, so every write is one transaction that either reaches the disk whole or not
// at all, and a process killed mid-write leaves the last committed state readable.
class PreferenceDatabase {
public:
    struct Opened;

    // Opens the file (creating the table in a new or empty file) and reads every value. A file
    // that is not ours is only read, never changed. A row whose value does not decode as its kind is
    // reported with its bytes and left in the file as it is.
    [[nodiscard]] static Opened Open(const std::filesystem::path& file);

    // Applies the changes in one transaction.
    [[nodiscard]] SqliteStatus Write(const PreferenceChanges& changes);

private:
    PreferenceDatabase(SqliteDatabase database, SqliteStatement begin, SqliteStatement commit,
                       SqliteStatement rollback, SqliteStatement clear, SqliteStatement replace,
                       SqliteStatement remove) noexcept;

    [[nodiscard]] bool Replace(const std::string& key, const PreferenceValue& value);
    [[nodiscard]] bool Remove(const std::string& key);

    SqliteDatabase database_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement clear_;
    SqliteStatement replace_;
    SqliteStatement remove_;
};

struct PreferenceDatabase::Opened {
    PreferenceFileState state = PreferenceFileState::Unavailable;
    std::string fault;
    std::optional<PreferenceDatabase> database;
    std::vector<std::pair<std::string, PreferenceValue>> values;
    std::vector<std::pair<std::string, std::string>> undecodable;  // key and stored bytes
};

}  // namespace engine
