#pragma once

#include <string>
#include <string_view>

#include "platform/sys/DateTime.h"

namespace Tessel_Framework {

// Named dates of the narrative engine (its last scene shuffle), indexed under "SavedDateKey_" + n.
// The names are loaded once per run; with no engine running DataLoaded is false and the other calls that
// reach the store throw std::logic_error.
class DatesManager {
public:
    DatesManager() = delete;

    static constexpr std::string_view IndexPrefix = "SavedDateKey_";

    [[nodiscard]] static sys::DateTime GetDate(std::string_view key);
    static void UpdateDate(const std::string& key, sys::DateTime date);
    static void LoadData();
    static void SaveData();
    [[nodiscard]] static bool DataLoaded();
};

}  // namespace Tessel_Framework
