#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/animation/AnimatorNameHash.h"

namespace engine {

// What a layer of an animator plays now.
struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    std::int32_t fullPathHash = 0;  // of "<layer>.<state>"
    // Playbacks of the state so far: 0.5 halfway through the first, 1.25 a quarter into a second loop.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one playback
    float speed = 1.0f;
    bool loop = false;

    // Whether the state is called `name` (its own name, or "<layer>.<state>").
    [[nodiscard]] bool IsName(std::string_view name) const noexcept {
        const std::int32_t hash = AnimatorNameHash(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
};

}  // namespace engine
