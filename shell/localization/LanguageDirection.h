/*
 * Names the two reading directions a language's text can have.
 */
#pragma once

#include <cstdint>

namespace Lexmere {

enum class LanguageDirection : std::int32_t { LeftToRight = 0, RightToLeft = 1 };

}  // namespace Lexmere
