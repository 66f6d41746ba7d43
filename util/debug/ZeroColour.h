#pragma once

#include "platform/engine/math/Color.h"

namespace Tessel_Framework {

// A colour nobody set (all four channels 0) would draw invisibly; the shapes that guard against it draw
// white instead.
[[nodiscard]] inline engine::Color WhiteWhenUnset(const engine::Color& color) {
    return color == engine::Color{} ? engine::Color::white : color;
}

}  // namespace Tessel_Framework
