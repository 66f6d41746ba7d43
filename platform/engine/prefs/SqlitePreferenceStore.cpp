/*
 * Joins the in-memory cache of CachedPreferenceStore to a PreferenceDatabase. Open runs once, from
 * the constructor, and either loads the file into the cache or leaves database_ empty, after which
 * the cache works alone. Save moves recorded changes the other way, from the cache to the file.
 */
#include "platform/engine/prefs/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <system_error>
#include <utility>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/MoveAside.h"

namespace engine {

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& folder)
    : CachedPreferenceStore(Journal::On), file_(folder / kFileName) {
    Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Done here and not left to the base class, whose destructor runs after database_ is gone.
    Save();
}

void SqlitePreferenceStore::Open() {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        Debug::LogError(
            fmt::format("Preference store: cannot create the folder of {} ({}); preferences will "
                        "not be kept past this run",
                        file_.string(), error.message()));
        return;
    }

    auto opened = PreferenceDatabase::Open(file_);
    if (opened.state == PreferenceFileState::Unreadable) {
        // The failed Open has already closed its connection, so this store holds no handle on the
        // file while it is renamed.
        const auto aside = MoveAside(file_, error);
        if (!aside) {
            Debug::LogError(
                fmt::format("Preference store: {} is not a readable store ({}) and could not be "
                            "moved aside ({}); preferences will not be kept past this run",
                            file_.string(), opened.fault, error.message()));
            return;
        }
        Debug::LogError(
            fmt::format("Preference store: {} is not a readable store ({}); moved it to {} and "
                        "started with an empty store",
                        file_.string(), opened.fault, aside->string()));
        // The path is free now, so this creates a new file. There is no third attempt: the check
        // below ends both ways of failing.
        opened = PreferenceDatabase::Open(file_);
    }
    if (opened.state != PreferenceFileState::Ready) {
        Debug::LogError(
            fmt::format("Preference store: cannot use {} ({}); preferences will not be kept past "
                        "this run",
                        file_.string(), opened.fault));
        return;
    }
    database_ = std::move(opened.database);
    Preload(std::move(opened.values), std::move(opened.undecodable));
}

void SqlitePreferenceStore::Save() {
    // Held from taking the changes to writing them. Otherwise one thread could take x=1, another
    // take and write x=2, and the first then put the older 1 on disk.
    std::lock_guard lock(saveMutex_);
    PreferenceChanges changes = TakeChanges();
    // Without a database the batch just taken is dropped, as there is no file for it to reach.
    if (changes.Empty() || !database_) {
        return;
    }
    if (const auto status = database_->Write(changes); !status.Ok()) {
        Debug::LogError(fmt::format("Preference store: could not write {} ({}); the next save tries again",
                                    file_.string(), status.message));
        // The failed transaction was rolled back, so the whole batch is still owed to the file.
        ReturnChanges(std::move(changes));
    }
}

}  // namespace engine
