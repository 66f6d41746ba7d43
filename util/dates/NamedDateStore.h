#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/DateTime.h"
#include "util/containers/OrderedMap.h"

namespace Tessel_Framework {

// Named dates kept in the preference store outside the save: each name is the key of its date's text, and an
// index of keys "<prefix>0", "<prefix>1", ... lists the names. The names are loaded once and served from
// memory; every change rewrites the whole list. Main thread only, like the preference store.
class NamedDateStore {
public:
    explicit NamedDateStore(std::string indexPrefix);

    [[nodiscard]] bool IsLoaded() const noexcept { return loaded_; }

    // The name's date, or the smallest date when none is stored; loads first when not loaded.
    [[nodiscard]] sys::DateTime GetDate(std::string_view name);
    // Sets or adds the name's date, then saves the whole list; loads first when not loaded.
    void UpdateDate(const std::string& name, sys::DateTime date);
    // Adds the date when the name has none yet; nothing is saved. False when it was not added.
    bool AddDate(const std::string& name, sys::DateTime date);

    // Rebuilds the names from the index: the walk stops at the first missing index key; a name whose own key
    // is missing is skipped, a repeated name keeps its first date, a text that is no date is skipped with an
    // error.
    void Load();
    // Writes the index and every date in order, then deletes the index keys left over past the list, so no
    // stale index can later bring back an old name and rewrite its key. The keys those stale entries named
    // are left in place: names share the preference store's key space, and such a key may belong to someone
    // else by now.
    void Save() const;

    // The date texts of the process culture's general form.
    [[nodiscard]] static std::string DateToString(sys::DateTime date);
    // A local date, or none for a text that is no date.
    [[nodiscard]] static std::optional<sys::DateTime> TryStringToDate(std::string_view text);
    // The smallest date, with a logged error, for a text that is no date.
    [[nodiscard]] static sys::DateTime StringToDate(std::string_view text);

private:
    void LoadIfNeeded();
    [[nodiscard]] std::string IndexKey(std::size_t index) const;

    std::string indexPrefix_;
    OrderedMap<std::string, sys::DateTime> dates_;
    bool loaded_ = false;
};

// The store of one index prefix as a run-state entry: each run loads its names anew.
template <const std::string_view& IndexPrefix>
struct NamedDatesOfRun final : NamedDateStore {
    NamedDatesOfRun() : NamedDateStore(std::string(IndexPrefix)) {}
};

}  // namespace Tessel_Framework
