#pragma once

#include <cstdint>

namespace Quillmoss::Cameras::Drag {

// The axes a focus moves, rotates or resets along, as bit flags; 0 is no axis. The camera names it
// CameraDrag::FocusAxis; it stands on its own so that an activity's focus settings can hold it too.
enum class FocusAxis : std::int32_t { X = 1, Y = 2, Z = 4, Everything = 7 };

[[nodiscard]] constexpr FocusAxis NoFocusAxis() noexcept {
    return static_cast<FocusAxis>(0);
}

[[nodiscard]] constexpr FocusAxis operator|(FocusAxis a, FocusAxis b) noexcept {
    return static_cast<FocusAxis>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// Whether `axes` carries every bit of `axis`.
[[nodiscard]] constexpr bool HasAxis(FocusAxis axes, FocusAxis axis) noexcept {
    const auto bits = static_cast<std::int32_t>(axis);
    return (static_cast<std::int32_t>(axes) & bits) == bits;
}

}  // namespace Quillmoss::Cameras::Drag
