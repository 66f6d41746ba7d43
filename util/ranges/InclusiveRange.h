#pragma once

#include <type_traits>

namespace Tessel_Framework {

// The shared arithmetic of the authored ranges: both ends belong to the range.
template <typename T>
struct InclusiveRange {
    T start{};
    T end{};

    constexpr InclusiveRange() = default;
    constexpr InclusiveRange(T rangeStart, T rangeEnd) : start(rangeStart), end(rangeEnd) {}

    // end - start; for integers it wraps instead of overflowing when the ends lie far apart.
    [[nodiscard]] constexpr T Lenght() const {
        if constexpr (std::is_integral_v<T>) {
            using Unsigned = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<Unsigned>(end) - static_cast<Unsigned>(start));
        } else {
            return end - start;
        }
    }

    [[nodiscard]] constexpr bool InRange(T value) const { return start <= value && value <= end; }

    friend constexpr bool operator==(const InclusiveRange&, const InclusiveRange&) = default;
};

}  // namespace Tessel_Framework
