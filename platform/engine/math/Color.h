#pragma once

#include <array>

#include "platform/engine/math/ComponentWise.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A colour with red, green, blue and alpha in 0..1 (values outside are kept, for HDR and maths).
class Color : public ComponentWise<Color> {
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float rValue, float gValue, float bValue, float aValue = 1.0f)
        : r(rValue), g(gValue), b(bValue), a(aValue) {}
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    static constexpr std::array<float Color::*, 4> Fields() {
        return {&Color::r, &Color::g, &Color::b, &Color::a};
    }

    // Tints: each channel times the other's.
    friend constexpr Color operator*(const Color& x, const Color& y) { return Scale(x, y); }

    // Perceived brightness.
    [[nodiscard]] constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    [[nodiscard]] constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    struct Hsv {
        float h = 0.0f;
        float s = 0.0f;
        float v = 0.0f;
    };
    // Hue, saturation and value each in 0..1; alpha is not part of it.
    [[nodiscard]] static Hsv RGBToHSV(const Color& color);
    // An opaque colour; `hdr` false clamps the channels to 0..1.
    [[nodiscard]] static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// The engine's yellow is a warm one: (255, 235, 4) in bytes.
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
