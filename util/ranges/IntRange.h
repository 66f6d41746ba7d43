#pragma once

#include <cstdint>

#include "platform/engine/json/JsonFields.h"
#include "util/ranges/InclusiveRange.h"

namespace Tessel_Framework {

// An authored integer range, both ends included.
struct IntRange : InclusiveRange<std::int32_t> {
    using InclusiveRange::InclusiveRange;

    // From the engine's shared random, start up to but not including end (unlike InRange); start when the
    // ends are equal.
    [[nodiscard]] std::int32_t GetRandomValue() const;

    ENGINE_JSON_FIELDS(IntRange, start, end)
};

}  // namespace Tessel_Framework
