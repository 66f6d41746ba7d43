/*
 * Computes the displacement of one glyph for the wave, bounce and shake effects from its position,
 * the time and the font size. Heights and reaches are fractions of the font size, and no state is
 * kept between calls.
 */
#include "platform/textanim/GlyphMotion.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace textanim {
namespace {

constexpr float kWaveHeight = 0.12f;  // of the font size
constexpr float kWavesPerSecond = 1.0f;
constexpr float kWavePhasePerGlyph = 0.6f;  // radians
constexpr float kBounceHeight = 0.25f;
constexpr float kBouncesPerSecond = 1.5f;
constexpr float kBouncePhasePerGlyph = 0.35f;
constexpr float kShakeReach = 0.06f;
constexpr float kShakesPerSecond = 25.0f;

// A well-mixed number from the glyph, the moment and the axis, in [-1, 1].
float Jitter(int position, std::int64_t moment, std::uint64_t axis) {
    std::uint64_t mixed = (static_cast<std::uint64_t>(position) * 0x9E3779B97F4A7C15ULL) ^
                          (static_cast<std::uint64_t>(moment) * 0xC2B2AE3D27D4EB4FULL) ^ axis;
    mixed ^= mixed >> 30;
    mixed *= 0xBF58476D1CE4E5B9ULL;
    mixed ^= mixed >> 27;
    mixed *= 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, and the
    // subtraction centres that on zero.
    return static_cast<float>(mixed >> 40) / static_cast<float>(1ULL << 23) - 1.0f;
}

}  // namespace

engine::Vector2 WaveOffset(int position, float time, float size) {
    // Subtracting the phase makes each glyph trail the one before it, so the wave travels along
    // the text.
    const float angle = 2.0f * std::numbers::pi_v<float> * kWavesPerSecond * time -
                        kWavePhasePerGlyph * static_cast<float>(position);
    return {0.0f, kWaveHeight * size * std::sin(angle)};
}

engine::Vector2 BounceOffset(int position, float time, float size) {
    // The absolute value folds each half turn of the sine into one hop, so pi, not two pi, makes
    // one bounce.
    const float angle = std::numbers::pi_v<float> * kBouncesPerSecond * time -
                        kBouncePhasePerGlyph * static_cast<float>(position);
    return {0.0f, kBounceHeight * size * std::abs(std::sin(angle))};
}

engine::Vector2 ShakeOffset(int position, float time, float size) {
    // Holds the jitter steady within a step: times from 0.04 up to 0.08 seconds all give moment 1.
    const auto moment = static_cast<std::int64_t>(std::floor(time * kShakesPerSecond));
    return {kShakeReach * size * Jitter(position, moment, 1),
            kShakeReach * size * Jitter(position, moment, 2)};
}

}  // namespace textanim
