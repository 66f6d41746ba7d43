#pragma once

#include <string_view>

namespace Tessel_Framework {

// A bool kept in the preference store as the integer 1 or 0.
class AdvancedPlayerPrefs {
public:
    AdvancedPlayerPrefs() = delete;

    static void SetBool(std::string_view key, bool value);
    // True only when the key holds exactly 1 (or, when it is missing, when the default is true).
    [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue = false);
};

}  // namespace Tessel_Framework
