#pragma once

#include "platform/engine/math/Vector2.h"

namespace engine {

// A vector's x (axis 0) or y (axis 1), for layout code that works along either axis.
[[nodiscard]] inline float& AlongAxis(Vector2& vector, int axis) noexcept {
    return axis == 0 ? vector.x : vector.y;
}
[[nodiscard]] inline float AlongAxis(const Vector2& vector, int axis) noexcept {
    return axis == 0 ? vector.x : vector.y;
}

}  // namespace engine
