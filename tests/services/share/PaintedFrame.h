#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/math/Color32.h"
#include "platform/engine/render/Texture2D.h"

namespace share_test {

// A known colour for every screen pixel (x, y from the lower left), opaque.
inline engine::Color32 PaintedColour(int x, int y) {
    return {static_cast<std::uint8_t>(x % 251), static_cast<std::uint8_t>(y % 241),
            static_cast<std::uint8_t>((x / 251) * 16 + y / 241), 255};
}

// Stands in for the front end: the last frame drawn is a screen painted with PaintedColour.
class PaintedFrame final : public engine::FrameReader {
public:
    PaintedFrame(int width, int height) {
        frame_.width = width;
        frame_.height = height;
        frame_.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Color32 colour = PaintedColour(x, y);
                const auto at = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)) *
                                4;
                frame_.rgba[at] = colour.r;
                frame_.rgba[at + 1] = colour.g;
                frame_.rgba[at + 2] = colour.b;
                frame_.rgba[at + 3] = colour.a;
            }
        }
    }
    [[nodiscard]] const engine::PixelImage* LastFrame() const override { return &frame_; }
    [[nodiscard]] const engine::PixelImage& Frame() const noexcept { return frame_; }

private:
    engine::PixelImage frame_;
};

}  // namespace share_test
