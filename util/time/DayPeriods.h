#pragma once

#include <cstdint>

namespace Quillmoss::TimeManager {

// Stored by number in the authored time configuration.
enum class eDayPeriods : std::int32_t {
    none = 0,
    Sunrrise = 1,
    Day = 2,
    Night = 3,
};

}  // namespace Quillmoss::TimeManager
