#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/DateTime.h"
#include "state/catalogue/Modifier.h"

namespace Quillmoss::Inventory {

// One time window of a price modifier, both ends included: hours 0 to 23, week days Sunday 0 to Saturday 6
// and days of the year numbered as in a leap year (ranges of those three may wrap around, so hours 22 to 2
// hold from 22:00 to 02:59), or years.
class NewGenericTimeInfo {
public:
    // Hours 0 to 1.
    NewGenericTimeInfo() = default;
    // Years take the game clock's current year as both ends; the other kinds 0 to 1.
    explicit NewGenericTimeInfo(Modifier Type);
    NewGenericTimeInfo(Modifier Type, std::int32_t From, std::int32_t To);

    [[nodiscard]] Modifier LapseType() const noexcept { return lapseType_; }
    [[nodiscard]] std::int32_t FromLapse() const noexcept { return fromLapse_; }
    [[nodiscard]] std::int32_t ToLapse() const noexcept { return toLapse_; }

    // Whether the date lies in the window. `diference` is, while it holds, how many units (hours, days,
    // years) are left to the window's end, counted as the window counts them; otherwise how far its start
    // is. A kind other than the four never holds (`diference` 0).
    bool Evaluate(sys::DateTime Date, std::int32_t& diference) const;

    // The last instant up to which the window goes on holding, given that it holds at the date; never later
    // than the window's true end, also across a year without 29 February. None for a year window before its
    // last year: it sets no end.
    [[nodiscard]] std::optional<sys::DateTime> HoldsThrough(sys::DateTime Date) const;
    // The same for a year window before its last year too: how long an answer that rests on this window,
    // holding at the date, stays the same, finish date included.
    [[nodiscard]] sys::DateTime KeepsHoldingThrough(sys::DateTime Date) const;

private:
    // Whether numToTest lies in first..last on a circle of `elements` values.
    static bool circularRange(std::int32_t first, std::int32_t last, std::int32_t elements,
                              std::int32_t numToTest, std::int32_t& diference);
    [[nodiscard]] sys::DateTime DateHoldsThrough(sys::DateTime Date) const;

    std::int32_t fromLapse_ = 0;
    std::int32_t toLapse_ = 1;
    Modifier lapseType_ = Modifier::hour;
    // Authoring fields: the tools keep the dates they edited here; no evaluation reads them.
    bool isDateTIme_ = false;
    std::int64_t startDate_ = 0;
    std::int64_t endDate_ = 0;

    ENGINE_JSON_FIELDS(NewGenericTimeInfo, (fromLapse_, "fromLapse"), (toLapse_, "toLapse"),
                       (lapseType_, "lapseType"), (isDateTIme_, "isDateTIme"), (startDate_, "startDate"),
                       (endDate_, "endDate"))
};

}  // namespace Quillmoss::Inventory
