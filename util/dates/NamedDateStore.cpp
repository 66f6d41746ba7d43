/*
 * Keeps an ordered list of named dates in memory and mirrors it in PlayerPrefs, with one index key
 * per name and the date's text under the name itself. GetDate, UpdateDate and AddDate go through
 * LoadIfNeeded, so the list is filled on first use; UpdateDate then writes it back at once, while
 * AddDate leaves that to a later Save.
 */
#include "util/dates/NamedDateStore.h"

#include <optional>
#include <utility>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "util/time/LocalDateText.h"

namespace Tessel_Framework {

using engine::PlayerPrefs;

NamedDateStore::NamedDateStore(std::string indexPrefix) : indexPrefix_(std::move(indexPrefix)) {}

sys::DateTime NamedDateStore::GetDate(std::string_view name) {
    LoadIfNeeded();
    const sys::DateTime* date = dates_.Find(std::string(name));
    return date != nullptr ? *date : sys::DateTime::MinValue;
}

void NamedDateStore::UpdateDate(const std::string& name, sys::DateTime date) {
    // Loading comes before the change because Save rewrites the whole index from memory: names
    // stored earlier must be in the list to stay in it.
    LoadIfNeeded();
    dates_.Set(name, date);
    Save();
}

bool NamedDateStore::AddDate(const std::string& name, sys::DateTime date) {
    LoadIfNeeded();
    return dates_.Add(name, date);
}

void NamedDateStore::Load() {
    // Dates added by AddDate but not yet saved are dropped here.
    dates_.Clear();
    for (std::size_t index = 0;; ++index) {
        const std::string indexKey = IndexKey(index);
        if (!PlayerPrefs::HasKey(indexKey)) {
            break;
        }
        const std::string name = PlayerPrefs::GetString(indexKey, "");
        if (!PlayerPrefs::HasKey(name) || dates_.ContainsKey(name)) {
            continue;
        }
        const std::string text = PlayerPrefs::GetString(name, "");
        if (const auto date = TryStringToDate(text)) {
            dates_.Add(name, *date);
        } else {
            engine::Debug::LogError("Named dates: the date of \"" + name + "\" (listed at " + indexKey +
                                    ") reads \"" + text + "\", which is no date; the name is skipped.");
        }
    }
    // Set even when no name was found, so an empty store is not read again on every call.
    loaded_ = true;
}

void NamedDateStore::Save() const {
    std::size_t written = 0;
    for (const auto& [name, date] : dates_) {
        PlayerPrefs::SetString(IndexKey(written++), name);
        PlayerPrefs::SetString(name, DateToString(date));
    }
    // With five names stored before and three now, written is 3: index keys 3 and 4 are deleted
    // and the walk ends at the missing 5.
    for (std::size_t stale = written; PlayerPrefs::HasKey(IndexKey(stale)); ++stale) {
        PlayerPrefs::DeleteKey(IndexKey(stale));
    }
}

std::string NamedDateStore::DateToString(sys::DateTime date) {
    return date.ToString();
}

std::optional<sys::DateTime> NamedDateStore::TryStringToDate(std::string_view text) {
    return Quillmoss::TimeManager::TryParseLocalDate(text);
}

sys::DateTime NamedDateStore::StringToDate(std::string_view text) {
    if (const auto date = TryStringToDate(text)) {
        return *date;
    }
    engine::Debug::LogError("Named dates: \"" + std::string(text) +
                            "\" is no date; the smallest date is used.");
    return sys::DateTime::MinValue;
}

void NamedDateStore::LoadIfNeeded() {
    if (!loaded_) {
        Load();
    }
}

std::string NamedDateStore::IndexKey(std::size_t index) const {
    return indexPrefix_ + std::to_string(index);
}

}  // namespace Tessel_Framework
