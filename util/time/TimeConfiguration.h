#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/sys/DateTime.h"
#include "util/time/DayPeriods.h"
#include "util/time/TimeManagementUI.h"

namespace Quillmoss::TimeManager {

// The authored shape of the game day: how long a block (an hour of the game day) is, how many blocks a day
// has, and which named period owns which blocks, in the order of the day.
class TimeConfiguration : public engine::ScriptableObject {
public:
    // Where the asset lives in the authoring project; only authoring tools use these.
    static constexpr std::string_view AssetConfigPath = "Assets/Resources/TimeConfig/";
    static constexpr std::string_view AssetName = "TimeConfig.asset";
    [[nodiscard]] static std::string AssetDef() {
        return std::string(AssetConfigPath) + std::string(AssetName);
    }

    std::int32_t minuteDuration = 60;         // seconds in a minute of the game day
    std::int32_t hourDurationInMinutes = 60;  // minutes in a block
    std::int32_t dayDuration = 24;            // blocks in a game day
    std::vector<std::string> dayPeriodNames{"Day", "Night"};
    TimeManagementUIDictionary colorByPeriod;

    // The length of a block in seconds.
    [[nodiscard]] std::int32_t blockDuration() const { return minuteDuration * hourDurationInMinutes; }
    [[nodiscard]] std::int32_t dayLenght() const { return dayDuration; }
    [[nodiscard]] const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }

    // 0 when the period has no record.
    [[nodiscard]] std::int32_t GetBlocksPerPeriod(eDayPeriods period) const;
    // The period that owns the block: each period owns the next blocksOnDay blocks, counted from 0.
    [[nodiscard]] eDayPeriods GetPeriobByBlockIndex(std::int32_t blockIndex) const;
    // One entry per block of the day: each period's record repeated blocksOnDay times, then plain filler
    // blocks up to the day's length (none when the periods already own more blocks than the day has). The
    // entries are copies; the configuration's own records get their owner period set on the way.
    [[nodiscard]] std::vector<TimeManagementUI> GetArrangedTimeDay();
    // The block index of the reference's time of day, counted in whole blocks from 2000-01-01 00:00; a date
    // before 2000 gives 0 or a negative index.
    [[nodiscard]] std::int32_t GetCurrentTimePeriod(sys::DateTime reference) const;

    ENGINE_JSON_FIELDS(TimeConfiguration, minuteDuration, hourDurationInMinutes, dayDuration, dayPeriodNames,
                       colorByPeriod)
};

}  // namespace Quillmoss::TimeManager
