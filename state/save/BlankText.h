#pragma once

#include <string_view>

namespace Quillmoss::VoveVuzuruzad {

// Empty, or nothing but blanks and line breaks.
[[nodiscard]] constexpr bool IsBlankText(std::string_view text) noexcept {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace Quillmoss::VoveVuzuruzad
