#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/prefs/PreferenceStore.h"

namespace engine {

// What changed in a store since it was last written: optionally a wipe, then the keys set
// (with their new values) or deleted (none), applied in that order.
struct PreferenceChanges {
    bool clearsFirst = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> writes;

    [[nodiscard]] bool Empty() const noexcept { return !clearsFirst && writes.empty(); }

    void Record(std::string_view key, std::optional<PreferenceValue> value);
    void RecordClear();

    // Puts back an older batch that could not be written, beneath the changes made since.
    void Underlay(PreferenceChanges older);
};

}  // namespace engine
