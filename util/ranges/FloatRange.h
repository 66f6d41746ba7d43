#pragma once

#include "util/ranges/InclusiveRange.h"

namespace Tessel_Framework {

// An authored real range, both ends included.
struct FloatRange : InclusiveRange<float> {
    using InclusiveRange::InclusiveRange;

    // From the engine's shared random, between start and end with both included.
    [[nodiscard]] float GetRandomValue() const;
};

}  // namespace Tessel_Framework
