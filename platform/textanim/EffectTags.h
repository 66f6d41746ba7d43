#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace textanim {

// The effect tags the package knows, in the order a text animator marks them.
inline constexpr std::array<std::string_view, 12> kBuiltInEffects{
    "pend", "dangle", "fade", "rainb", "rot", "bounce", "slide", "swing", "wave", "incr", "shake", "wiggle"};

// The position of a known tag in kBuiltInEffects.
[[nodiscard]] consteval std::size_t EffectIndex(std::string_view tag) {
    for (std::size_t index = 0; index < kBuiltInEffects.size(); ++index) {
        if (kBuiltInEffects[index] == tag) {
            return index;
        }
    }
    throw "not a built-in effect";
}

}  // namespace textanim
