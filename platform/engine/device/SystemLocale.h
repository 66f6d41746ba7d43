#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system's locale as a language and a country code ("pt" and "BR"); either may be empty.
struct SystemLocale {
    std::string language;
    std::string country;

    // From a POSIX locale name such as "pt_BR.UTF-8" or "de_DE@euro" (the form of LANG): language and
    // country before any encoding or modifier. "C", "POSIX" and an empty name give no language.
    [[nodiscard]] static SystemLocale FromPosixName(std::string_view name);

    friend bool operator==(const SystemLocale&, const SystemLocale&) = default;
};

}  // namespace engine
