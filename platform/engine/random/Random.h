#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/random/Xorshift128.h"

namespace engine {

// The running engine's one shared random source. Each run starts it seeded from the clock, so runs differ;
// tests call InitState for a repeatable sequence, or save and restore the state around a draw. Every call
// throws std::logic_error when no engine runs. Thread-safe while the engine lives.
class Random {
public:
    Random() = delete;

    using State = Xorshift128::State;

    static void InitState(int seed);
    [[nodiscard]] static State GetState();
    // An all-zero state is refused with a logged error.
    static void SetState(const State& state);

    // Uniform over [0, 1], both ends included.
    [[nodiscard]] static float Value();
    // Uniform over [min, max): the upper bound is never drawn; min itself when max <= min.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // Uniform over [min, max], both ends included (the bounds may come in either order).
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    // A point inside the circle of radius 1 (or on its edge), uniform over its area.
    [[nodiscard]] static Vector2 InsideUnitCircle();
};

}  // namespace engine
