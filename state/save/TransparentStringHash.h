#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Quillmoss::VoveVuzuruzad {

// Lets maps keyed by text be searched with a string_view, so a lookup builds no string.
struct TransparentStringHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace Quillmoss::VoveVuzuruzad
