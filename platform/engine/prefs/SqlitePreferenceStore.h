#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/engine/prefs/CachedPreferenceStore.h"
#include "platform/engine/prefs/PreferenceDatabase.h"

namespace engine {

// The app's preference store: one SQLite file in the data folder. Values live in memory; a Set
// only marks its key, and Save writes every marked key in one transaction, so what was set is on
// disk once Save returns and a burst of Sets costs one write. Destruction saves too.
//
// A file that exists but cannot be opened as a store of ours (not a database, damaged, of an
// unsupported format, another program's) is renamed aside (see MoveAside) with a logged error, and
// the store starts empty in a new file that it keeps. Only when the surroundings forbid it (no
// rights, no folder, a lock, a failing disk) is the file left alone: the error is logged and the
// store keeps its values for this run only. A row whose value does not read is kept in the file as
// it is and reported by UndecodableValue.
class SqlitePreferenceStore final : public CachedPreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    explicit SqlitePreferenceStore(const std::filesystem::path& folder);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void Save() override;

    [[nodiscard]] const std::filesystem::path& File() const noexcept { return file_; }
    // False when the file could not be used and nothing will be kept past this run.
    [[nodiscard]] bool Persists() const noexcept { return database_.has_value(); }

private:
    void Open();

    const std::filesystem::path file_;
    std::mutex saveMutex_;  // one writer at a time, in the order the changes were taken
    std::optional<PreferenceDatabase> database_;
};

}  // namespace engine
