#pragma once

#include <cstdint>

namespace Quillmoss::Inventory {

// The kind of a price modifier's time window: hours of the day, days of the week, days of the year, years.
enum class Modifier : std::int32_t {
    none = -1,
    hour = 0,
    day = 1,
    date = 2,
    year = 3,
};

}  // namespace Quillmoss::Inventory
