/*
 * Converts colours between RGB and hue, saturation and value. Both directions split the hue circle
 * into six sectors and count the hue in sixths of a turn, scaling it to or from 0..1 at the edge.
 */
#include "platform/engine/math/Color.h"

#include "platform/engine/math/Mathf.h"

namespace engine {

Color::Hsv Color::RGBToHSV(const Color& color) {
    const float max = color.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(color.r, color.g), color.b);
    const float range = max - min;
    Hsv result{0.0f, 0.0f, max};
    // Black and greys have no hue; leaving here also avoids dividing by zero.
    if (max <= 0.0f || range <= 0.0f) {
        return result;
    }
    result.s = range / max;
    float sixths = 0.0f;  // the hue in sixths of a turn
    if (color.r == max) {
        sixths = (color.g - color.b) / range;
    } else if (color.g == max) {
        sixths = 2.0f + (color.b - color.r) / range;
    } else {
        sixths = 4.0f + (color.r - color.g) / range;
    }
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.5 sixths, which wraps
    // to about 0.917.
    result.h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    return result;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    const float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The cap keeps the index inside the table should rounding bring sixths up to 6.
    const int sector = Mathf::Min(Mathf::FloorToInt(sixths), 5);
    const float fraction = sixths - static_cast<float>(sector);
    const float low = v * (1.0f - s);
    const float falling = v * (1.0f - s * fraction);
    const float rising = v * (1.0f - s * (1.0f - fraction));
    const std::array<Color, 6> bySector{Color{v, rising, low}, Color{falling, v, low},
                                        Color{low, v, rising}, Color{low, falling, v},
                                        Color{rising, low, v}, Color{v, low, falling}};
    Color result = bySector.at(static_cast<std::size_t>(sector));
    if (!hdr) {
        result = Color{Mathf::Clamp01(result.r), Mathf::Clamp01(result.g), Mathf::Clamp01(result.b)};
    }
    return result;
}

}  // namespace engine
