/*
 * Holds the rare paths of a price modifier: prices the inline conversion in GetPrice cannot take,
 * and the call that gives price and condition together.
 */
#include "state/catalogue/NEconomyModifier.h"

#include <cmath>
#include <limits>

namespace Quillmoss::Inventory {

namespace {

std::int32_t TruncateTowardZero(float value, std::int32_t whenNotANumber) {
    if (std::isnan(value)) {
        return whenNotANumber;
    }
    const double truncated = std::trunc(static_cast<double>(value));
    // Compared as double, which holds both integer limits exactly; a price of 3e9 becomes
    // 2147483647.
    if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(truncated);
}

}  // namespace

std::int32_t NEconomyModifier::TruncateOutsideIntegers(float price, std::int32_t cost) {
    return TruncateTowardZero(price, cost);
}

bool NEconomyModifier::Evaluate(sys::DateTime date, std::int32_t cost, std::int32_t& price) const {
    // Set even when the answer is false.
    price = GetPrice(cost);
    return Evaluate(date);
}

}  // namespace Quillmoss::Inventory
