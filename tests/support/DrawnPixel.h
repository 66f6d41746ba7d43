#pragma once

#include <cstddef>

#include "platform/engine/math/Color32.h"
#include "platform/engine/render/Texture2D.h"

// The pixel of the last frame drawn at screen point (x, y), counted from the lower left; needs a front end
// that installed its frame reader.
inline engine::Color32 DrawnPixel(int x, int y) {
    const engine::PixelImage& frame = *engine::FrameReader::Installed()->LastFrame();
    const auto at = (static_cast<std::size_t>(frame.height - 1 - y) * static_cast<std::size_t>(frame.width) +
                     static_cast<std::size_t>(x)) *
                    4;
    return {frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2], frame.rgba[at + 3]};
}
