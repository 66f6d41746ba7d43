/*
 * Decides whether a set of time windows holds on a date and keeps that answer with the span it is
 * good for. Evaluate in the header calls ComputeAndKeep only when the date lies outside the kept
 * span. ComputeAndKeep tallies the windows by kind, joins windows of one kind with "or" and the
 * kinds with "and", then stores the answer and its limits. Every edit ends in ForgetAnswer, since
 * a kept answer describes the old windows.
 */
#include "state/catalogue/NTimeModifier.h"

#include <algorithm>
#include <array>
#include <optional>

#include "state/catalogue/WindowCalendar.h"

namespace Quillmoss::Inventory {

namespace {

constexpr std::size_t kKinds = 4;

// What the windows of one kind say about a date.
struct KindTally {
    bool hasWindows = false;
    bool holds = false;
    // The latest finish date among the kind's holding windows.
    std::optional<sys::DateTime> finishesAt;
    // The latest instant through which one of them keeps holding.
    std::optional<sys::DateTime> keepsHoldingThrough;
};

// An empty `latest` falls back to `date` itself, so the first date is taken as it is.
void KeepLatest(std::optional<sys::DateTime>& latest, sys::DateTime date) {
    latest = std::max(latest.value_or(date), date);
}

// The earliest of the kinds' ends; none when no kind has one.
template <class End>
std::optional<sys::DateTime> EarliestEnd(const std::array<KindTally, kKinds>& tallies, End end) {
    // Kinds without an end are passed over and do not shorten the span.
    std::optional<sys::DateTime> earliest;
    for (const KindTally& tally : tallies) {
        if (const std::optional<sys::DateTime> kindEnd = end(tally)) {
            earliest = std::min(earliest.value_or(*kindEnd), *kindEnd);
        }
    }
    return earliest;
}

// Also keeps Modifier::none (-1) and unknown numbers from a loaded record from indexing outside
// the tallies.
std::optional<std::size_t> KindIndex(Modifier kind) {
    const auto index = static_cast<std::int32_t>(kind);
    if (index < 0 || index >= static_cast<std::int32_t>(kKinds)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

}  // namespace

bool NTimeModifier::ComputeAndKeep(sys::DateTime Date) const {
    std::array<KindTally, kKinds> tallies{};
    for (const NewGenericTimeInfo& lapse : lapses_) {
        const auto kind = KindIndex(lapse.LapseType());
        if (!kind) {
            // A window of no known kind neither grants nor blocks the condition.
            continue;
        }
        KindTally& tally = tallies[*kind];
        // Set before the window is evaluated, so that a kind whose windows all fail blocks the
        // result.
        tally.hasWindows = true;
        std::int32_t diference = 0;
        if (lapse.Evaluate(Date, diference)) {
            tally.holds = true;
            if (const auto finish = lapse.HoldsThrough(Date)) {
                // Within a kind the latest end counts, because one holding window is enough. With
                // hour windows ending at 12:00 and 15:00, the kind lasts until 15:00; a second
                // kind ending at 13:00 would then cut the whole answer to 13:00.
                KeepLatest(tally.finishesAt, *finish);
            }
            KeepLatest(tally.keepsHoldingThrough, lapse.KeepsHoldingThrough(Date));
        }
    }
    // Kinds without windows are ignored, so an empty list holds. Two hour windows of which one
    // holds, plus a single failing day window, give false.
    const bool result = std::ranges::none_of(
        tallies, [](const KindTally& tally) { return tally.hasWindows && !tally.holds; });

    cacheDate_ = Date;
    // All limits are cleared first, as each branch below fills only its own and a limit from an
    // earlier answer must not survive.
    finishDate_ = sys::DateTime::MinValue;
    retryDate_ = sys::DateTime::MinValue;
    holdsThrough_ = sys::DateTime::MinValue;
    if (result) {
        // The answer lasts until the first kind stops holding; without windows, or with none that sets an
        // end, there is no finish date to wait for, yet the answer holds as long as the windows do.
        finishDate_ = EarliestEnd(tallies, [](const KindTally& tally) {
                          return tally.finishesAt;
                      }).value_or(sys::DateTime::MinValue);
        holdsThrough_ = EarliestEnd(tallies, [](const KindTally& tally) {
                            // With no windows at all no kind has an end, so the answer is kept up
                            // to MaxValue, while the finish date stays at MinValue.
                            return tally.keepsHoldingThrough;
                        }).value_or(sys::DateTime::MaxValue);
    } else {
        // The hour is the finest kind of window, so a failure found at 10:20 is kept until just
        // before 11:00 and evaluated again from then on.
        retryDate_ = WindowCalendar::StartOfNextHour(Date);
    }
    dateInRange_ = result;
    return result;
}

// Reads the kept answer without refreshing it, so Evaluate has to run for the date first. After a
// failed evaluation the finish date is MinValue and the result is 0.
std::int64_t NTimeModifier::TicksToConclude(sys::DateTime Date) const {
    return finishDate_ > Date ? (finishDate_ - Date).Ticks() : 0;
}

// With the answer false and the retry date at MinValue, no date is earlier than the retry date, so
// the next Evaluate must compute again.
void NTimeModifier::ForgetAnswer() noexcept {
    cacheDate_ = sys::DateTime::MinValue;
    finishDate_ = sys::DateTime::MinValue;
    retryDate_ = sys::DateTime::MinValue;
    dateInRange_ = false;
    holdsThrough_ = sys::DateTime::MinValue;
}

void NTimeModifier::AddLapse(const NewGenericTimeInfo& lapse) {
    lapses_.push_back(lapse);
    ForgetAnswer();
}

void NTimeModifier::AddHours(std::int32_t fromHour, std::int32_t toHour) {
    AddLapse(NewGenericTimeInfo(Modifier::hour, fromHour, toHour));
}

void NTimeModifier::AddDays(std::int32_t fromDay, std::int32_t toDay) {
    AddLapse(NewGenericTimeInfo(Modifier::day, fromDay, toDay));
}

void NTimeModifier::AddDates(std::int32_t fromDate, std::int32_t toDate) {
    AddLapse(NewGenericTimeInfo(Modifier::date, fromDate, toDate));
}

void NTimeModifier::AddYears(std::int32_t fromYear, std::int32_t toYear) {
    AddLapse(NewGenericTimeInfo(Modifier::year, fromYear, toYear));
}

// The other Change operations all come through here, which gives them the same bounds check and
// the same forgetting.
bool NTimeModifier::ChangeLapse(std::size_t index, const NewGenericTimeInfo& lapse) {
    if (index >= lapses_.size()) {
        return false;
    }
    lapses_[index] = lapse;
    ForgetAnswer();
    return true;
}

bool NTimeModifier::RemoveLapse(std::size_t index) {
    if (index >= lapses_.size()) {
        return false;
    }
    // Later windows move down one position, so positions a caller noted beyond this one are off by
    // one.
    lapses_.erase(lapses_.begin() + static_cast<std::ptrdiff_t>(index));
    ForgetAnswer();
    return true;
}

// Replaces the window whole, kind included: used on a day window, it leaves an hour window there.
bool NTimeModifier::ChangeHours(std::size_t index, std::int32_t fromHour, std::int32_t toHour) {
    return ChangeLapse(index, NewGenericTimeInfo(Modifier::hour, fromHour, toHour));
}

bool NTimeModifier::ChangeDays(std::size_t index, std::int32_t fromDay, std::int32_t toDay) {
    return ChangeLapse(index, NewGenericTimeInfo(Modifier::day, fromDay, toDay));
}

bool NTimeModifier::ChangeDates(std::size_t index, std::int32_t fromDate, std::int32_t toDate) {
    return ChangeLapse(index, NewGenericTimeInfo(Modifier::date, fromDate, toDate));
}

bool NTimeModifier::ChangeYear(std::size_t index, std::int32_t fromYear, std::int32_t toYear) {
    return ChangeLapse(index, NewGenericTimeInfo(Modifier::year, fromYear, toYear));
}

}  // namespace Quillmoss::Inventory
