#include "platform/engine/random/Xorshift128.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Mathf.h"

namespace engine {
namespace {

// Knuth's multiplier spreads one seed word over the four state words; the +1 keeps seed 0 usable.
constexpr std::uint32_t kSeedMultiplier = 1812433253U;
// NextValue uses the low 23 bits, one float mantissa, so every result is exact and 1 is reachable.
constexpr std::uint32_t kValueBits = (1U << 23U) - 1U;

std::uint32_t NextSeedWord(std::uint32_t previous) {
    return kSeedMultiplier * previous + 1U;
}

}  // namespace

Xorshift128::Xorshift128(std::uint32_t seed) {
    state_.x = seed;
    state_.y = NextSeedWord(state_.x);
    state_.z = NextSeedWord(state_.y);
    state_.w = NextSeedWord(state_.z);
}

void Xorshift128::SetState(const State& state) {
    if (state.IsDegenerate()) {
        Debug::LogError("Random: refused an all-zero generator state; the current state is kept");
        return;
    }
    state_ = state;
}

std::uint32_t Xorshift128::NextUInt() {
    const std::uint32_t t = state_.x ^ (state_.x << 11U);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19U) ^ t ^ (t >> 8U);
    return state_.w;
}

float Xorshift128::NextValue() {
    return static_cast<float>(NextUInt() & kValueBits) / static_cast<float>(kValueBits);
}

int Xorshift128::NextRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // 64-bit, so the widest range (INT_MIN to INT_MAX) neither overflows nor wraps.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const auto offset = static_cast<std::int64_t>(NextUInt() % span);
    return static_cast<int>(minInclusive + offset);
}

float Xorshift128::NextRange(float minInclusive, float maxInclusive) {
    const float low = Mathf::Min(minInclusive, maxInclusive);
    const float high = Mathf::Max(minInclusive, maxInclusive);
    // Clamped, because a + (b - a) * 1 can round a hair past b.
    return Mathf::Clamp(Mathf::LerpUnclamped(minInclusive, maxInclusive, NextValue()), low, high);
}

}  // namespace engine
