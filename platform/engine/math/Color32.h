#pragma once

#include <cstdint>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

// A colour in bytes, as textures and vertex data store it. Compares exactly.
class Color32 {
public:
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t rValue, std::uint8_t gValue, std::uint8_t bValue, std::uint8_t aValue)
        : r(rValue), g(gValue), b(bValue), a(aValue) {}
    // Channels are clamped to 0..1 and rounded to the nearest byte.
    Color32(const Color& c)  // NOLINT(google-explicit-constructor): the two forms convert freely
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    [[nodiscard]] static Color32 LerpUnclamped(const Color32& from, const Color32& to, float t) {
        return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
    }
    [[nodiscard]] static Color32 Lerp(const Color32& from, const Color32& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }

private:
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
    static std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
        const float mixed = Mathf::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), t);
        return static_cast<std::uint8_t>(Mathf::Clamp(mixed, 0.0f, 255.0f));
    }
};

}  // namespace engine
