#pragma once

#include <cstdint>

namespace engine {

// Marsaglia's xorshift128: small, fast and reproducible for a seed, which is all the engine's shared
// random needs (it is not for cryptography). Not thread-safe; engine::Random guards the shared one.
class Xorshift128 {
public:
    struct State {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::uint32_t z = 0;
        std::uint32_t w = 0;

        friend bool operator==(const State&, const State&) = default;
        // The one state the generator cannot leave: it would give zeros for ever.
        [[nodiscard]] bool IsDegenerate() const { return x == 0 && y == 0 && z == 0 && w == 0; }
    };

    explicit Xorshift128(std::uint32_t seed);

    [[nodiscard]] State GetState() const { return state_; }
    // A degenerate state is refused (logged) and the current one kept.
    void SetState(const State& state);

    std::uint32_t NextUInt();
    // Uniform over [0, 1], both ends included.
    float NextValue();
    // Uniform over [min, max); min itself when max <= min.
    int NextRange(int minInclusive, int maxExclusive);
    // Uniform over [min, max], both ends included, in either order.
    float NextRange(float minInclusive, float maxInclusive);

private:
    State state_;
};

}  // namespace engine
