/*
 * Maps blocks of the game day to periods and dates to block indices. Ownership is not stored per
 * block: it follows from walking colorByPeriod in order and adding up blocksOnDay, so reordering
 * the records or changing one count shifts the periods after it.
 */
#include "util/time/TimeConfiguration.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log/Debug.h"

namespace Quillmoss::TimeManager {

std::int32_t TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    const TimeManagementUI* record = colorByPeriod.Find(period);
    return record != nullptr ? record->blocksOnDay : 0;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(std::int32_t blockIndex) const {
    if (blockIndex < 0 || blockIndex > dayDuration) {
        return eDayPeriods::none;
    }
    // With Day owning 14 blocks and Night 10, block 14 fails 14 < 14, firstOwned becomes 14, and
    // 14 < 24 yields Night. Negative counts own nothing.
    std::int64_t firstOwned = 0;
    for (const auto& [period, record] : colorByPeriod) {
        const std::int64_t owned = std::max<std::int64_t>(record.blocksOnDay, 0);
        if (blockIndex < firstOwned + owned) {
            return period;
        }
        firstOwned += owned;
    }
    return eDayPeriods::none;
}

std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() {
    std::vector<TimeManagementUI> day;
    std::int64_t ownedBlocks = 0;
    colorByPeriod.ForEach([&](eDayPeriods period, TimeManagementUI& record) {
        // Set before the insert, so that the copies carry their owner too.
        record.ownerPeriod = period;
        const std::int32_t owned = std::max(record.blocksOnDay, 0);
        day.insert(day.end(), static_cast<std::size_t>(owned), record);
        ownedBlocks += record.blocksOnDay;
    });
    const auto dayLength = static_cast<std::size_t>(std::max(dayDuration, 0));
    if (ownedBlocks > dayDuration || day.size() >= dayLength) {
        return day;
    }
    const TimeManagementUI filler{engine::Color::white, engine::Color::grey, 1, eDayPeriods::none};
    // Only ever lengthens the list, since a full day has returned above: 18 owned blocks in a day
    // of 24 gain 6 fillers.
    day.resize(dayLength, filler);
    return day;
}

std::int32_t TimeConfiguration::GetCurrentTimePeriod(sys::DateTime reference) const {
    if (hourDurationInMinutes == 0) {
        engine::Debug::LogError("TimeConfiguration: a block of 0 minutes has no period; block 0 is used.");
        return 0;
    }
    static const sys::DateTime kOrigin(2000, 1, 1);
    const double totalMinutes = (reference - kOrigin).TotalMinutes();
    // 64-bit so that far dates with short blocks cannot overflow before the remainder is taken.
    const auto blocks = static_cast<std::int64_t>(std::trunc(totalMinutes / hourDurationInMinutes));
    // For 2000-01-02 01:30 with 60-minute blocks and a 24-block day, 1530 minutes give 25 whole
    // blocks, and 25 % 24 is block 1. A day of 0 blocks skips the remainder, which would divide by
    // zero.
    return static_cast<std::int32_t>(dayDuration == 0 ? blocks : blocks % dayDuration);
}

}  // namespace Quillmoss::TimeManager
