#pragma once

#include <cstdint>

#include "util/ranges/InclusiveRange.h"

namespace Tessel_Framework {

// An authored integer range, both ends included.
struct IntRange : InclusiveRange<std::int32_t> {
    using InclusiveRange::InclusiveRange;

    // From the engine's shared random, start up to but not including end (unlike InRange); start when the
    // ends are equal.
    [[nodiscard]] std::int32_t GetRandomValue() const;
};

}  // namespace Tessel_Framework
