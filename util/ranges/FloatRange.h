#pragma once

#include "platform/engine/json/JsonFields.h"
#include "util/ranges/InclusiveRange.h"

namespace Tessel_Framework {

// An authored real range, both ends included.
struct FloatRange : InclusiveRange<float> {
    using InclusiveRange::InclusiveRange;

    // From the engine's shared random, between start and end with both included.
    [[nodiscard]] float GetRandomValue() const;

    ENGINE_JSON_FIELDS(FloatRange, start, end)
};

}  // namespace Tessel_Framework
