#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/DateTime.h"
#include "state/catalogue/Modifier.h"
#include "state/catalogue/NewGenericTimeInfo.h"

namespace Quillmoss::Inventory {

// The time condition of a price modifier: it holds on a date when every kind of window it has (hours, week
// days, year days, years) has at least one window holding; without windows it always holds.
//
// The answer is kept for the span of dates over which it cannot change: from the date it was computed for
// up to the last instant every holding kind keeps holding with the same finish date (also where none is set,
// as for a year window before its last year), or, for a condition that does not hold, up to the next hour's
// start. A date outside that span, earlier ones included, is evaluated again, so moving the game clock
// either way never meets a stale answer. Editing the windows forgets the answer.
class NTimeModifier {
public:
    NTimeModifier() = default;

    [[nodiscard]] const std::vector<NewGenericTimeInfo>& Lapses() const noexcept { return lapses_; }

    // Inline: every price query asks each of its modifiers, and the kept answer mostly holds.
    bool Evaluate(sys::DateTime Date) const {
        if (CachedAnswerHolds(Date)) {
            return dateInRange_;
        }
        return ComputeAndKeep(Date);
    }
    // Ticks from the date to the kept answer's end while it holds; 0 when that end is not later.
    [[nodiscard]] std::int64_t TicksToConclude(sys::DateTime Date) const;

    // The kept answer: the instant through which a holding condition holds (none: the earliest date), the
    // instant from which a failing one is evaluated again, and the answer itself.
    [[nodiscard]] sys::DateTime FinishDate() const noexcept { return finishDate_; }
    [[nodiscard]] sys::DateTime RetryDate() const noexcept { return retryDate_; }
    [[nodiscard]] bool DateInRange() const noexcept { return dateInRange_; }

    // Authoring. The Change operations answer false, changing nothing, for a position past the last window.
    void AddLapse(const NewGenericTimeInfo& lapse);
    void AddHours(std::int32_t fromHour, std::int32_t toHour);
    void AddDays(std::int32_t fromDay, std::int32_t toDay);
    void AddDates(std::int32_t fromDate, std::int32_t toDate);
    void AddYears(std::int32_t fromYear, std::int32_t toYear);
    bool ChangeLapse(std::size_t index, const NewGenericTimeInfo& lapse);
    bool RemoveLapse(std::size_t index);
    bool ChangeHours(std::size_t index, std::int32_t fromHour, std::int32_t toHour);
    bool ChangeDays(std::size_t index, std::int32_t fromDay, std::int32_t toDay);
    bool ChangeDates(std::size_t index, std::int32_t fromDate, std::int32_t toDate);
    bool ChangeYear(std::size_t index, std::int32_t fromYear, std::int32_t toYear);

private:
    [[nodiscard]] bool CachedAnswerHolds(sys::DateTime Date) const {
        if (Date < cacheDate_) {
            return false;
        }
        return dateInRange_ ? Date <= holdsThrough_ : Date < retryDate_;
    }
    bool ComputeAndKeep(sys::DateTime Date) const;
    void ForgetAnswer() noexcept;

    std::vector<NewGenericTimeInfo> lapses_;
    // Authoring field; no evaluation reads it.
    Modifier newData_ = Modifier::none;

    // The kept answer, per loaded record; never authored or saved.
    mutable sys::DateTime cacheDate_;
    mutable sys::DateTime finishDate_;
    mutable sys::DateTime retryDate_;
    mutable bool dateInRange_ = false;
    // The last instant a holding answer is kept for; finishDate_ only when a finish date is set.
    mutable sys::DateTime holdsThrough_;

    ENGINE_JSON_FIELDS(NTimeModifier, (lapses_, "lapses"), (newData_, "newData"))
};

}  // namespace Quillmoss::Inventory
