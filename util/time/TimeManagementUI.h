#pragma once

#include <cstdint>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/math/Color.h"
#include "util/containers/AuthoredDictionary.h"
#include "util/time/DayPeriods.h"

namespace Quillmoss::TimeManager {

// How one period of the game day looks on the clock tools and how many consecutive blocks it owns.
struct TimeManagementUI {
    engine::Color periodColor = engine::Color::white;
    engine::Color textColor = engine::Color::black;
    std::int32_t blocksOnDay = 1;
    eDayPeriods ownerPeriod = eDayPeriods::none;  // set when the day is arranged

    friend bool operator==(const TimeManagementUI&, const TimeManagementUI&) = default;

    ENGINE_JSON_FIELDS(TimeManagementUI, periodColor, textColor, blocksOnDay, ownerPeriod)
};

// Each period's record, in the order of the day.
using TimeManagementUIDictionary = AuthoredDictionary<eDayPeriods, TimeManagementUI>;

}  // namespace Quillmoss::TimeManager
