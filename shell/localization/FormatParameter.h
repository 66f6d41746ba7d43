#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Lexmere {

// One argument of a formatted text ("{0}"), written in the process culture by its own rules.
using FormatParameter = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;

}  // namespace Lexmere
