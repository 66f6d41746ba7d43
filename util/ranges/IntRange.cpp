/*
 * Passes the ends to the engine's integer draw: 1 to 4 yields 1, 2 or 3.
 */
#include "util/ranges/IntRange.h"

#include "platform/engine/random/Random.h"

namespace Tessel_Framework {

std::int32_t IntRange::GetRandomValue() const {
    return engine::Random::Range(start, end);
}

}  // namespace Tessel_Framework
