/*
 * Draws a float between the two ends from the engine's shared random.
 */
#include "util/ranges/FloatRange.h"

#include "platform/engine/random/Random.h"

namespace Tessel_Framework {

float FloatRange::GetRandomValue() const {
    return engine::Random::Range(start, end);
}

}  // namespace Tessel_Framework
