/*
 * Draws random numbers from one Xorshift128 generator shared by all threads. Public calls pass a
 * small function to With, which runs it under the mutex, so draws and state changes do not
 * interleave. InitState and SetState therefore affect the draws of every thread that follow.
 */
#include "platform/engine/random/Random.h"

#include <chrono>
#include <cstdint>
#include <mutex>

#include "platform/engine/app/SharedPerRun.h"

namespace engine {
namespace {

std::uint32_t SeedFromClock() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Folds the upper half into the lower, so the high bits still count after the cut to 32 bits.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32U));
}

// The run's source: each run starts from its own clock seed. Threads draw from it one at a time.
class SharedGenerator {
public:
    template <class Use>
    auto With(Use use) {
        const std::scoped_lock lock(mutex_);
        // The plain auto return type yields a copy, so no reference to the generator leaves the
        // lock.
        return use(generator_);
    }

private:
    std::mutex mutex_;
    Xorshift128 generator_{SeedFromClock()};
};

SharedGenerator& Shared() {
    return SharedPerRun<SharedGenerator>();
}

}  // namespace

void Random::InitState(int seed) {
    // A negative seed wraps to unsigned: -1 becomes 4294967295.
    Shared().With([seed](Xorshift128& g) { g = Xorshift128{static_cast<std::uint32_t>(seed)}; });
}

Random::State Random::GetState() {
    return Shared().With([](Xorshift128& g) { return g.GetState(); });
}

void Random::SetState(const State& state) {
    Shared().With([&state](Xorshift128& g) { g.SetState(state); });
}

float Random::Value() {
    return Shared().With([](Xorshift128& g) { return g.NextValue(); });
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Shared().With([=](Xorshift128& g) { return g.NextRange(minInclusive, maxExclusive); });
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Shared().With([=](Xorshift128& g) { return g.NextRange(minInclusive, maxInclusive); });
}

Vector2 Random::InsideUnitCircle() {
    return Shared().With([](Xorshift128& g) {
        // Rejection keeps the points uniform over the area; about four draws in five are accepted.
        while (true) {
            // Braces evaluate left to right, so x is drawn before y and a given state leads to the
            // same point. A draw of (0.9, 0.9) has a squared length of 1.62 and is thrown away;
            // (0.5, 0.5) is kept.
            const Vector2 point{g.NextRange(-1.0f, 1.0f), g.NextRange(-1.0f, 1.0f)};
            if (point.SqrMagnitude() <= 1.0f) {
                return point;
            }
        }
    });
}

}  // namespace engine
