/*
 * Splits a POSIX locale name at its first underscore.
 */
#include "platform/engine/device/SystemLocale.h"

namespace engine {

SystemLocale SystemLocale::FromPosixName(std::string_view name) {
    // With neither mark present, npos keeps the whole name; "de" then gives a language without a
    // country.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return {};
    }
    const auto separator = name.find('_');
    if (separator == std::string_view::npos) {
        return {std::string(name), {}};
    }
    return {std::string(name.substr(0, separator)), std::string(name.substr(separator + 1))};
}

}  // namespace engine
