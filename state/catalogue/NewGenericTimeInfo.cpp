#include "state/catalogue/NewGenericTimeInfo.h"

#include "state/catalogue/WindowCalendar.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss::Inventory {

namespace {

constexpr std::int32_t kHoursInDay = 24;
constexpr std::int32_t kDaysInWeek = 7;
constexpr std::int32_t kDaysInYear = 365;

}  // namespace

NewGenericTimeInfo::NewGenericTimeInfo(Modifier Type) : lapseType_(Type) {
    if (Type == Modifier::year) {
        fromLapse_ = toLapse_ = TimeManager::NTimeManager::CurrentTime().Year();
    }
}

NewGenericTimeInfo::NewGenericTimeInfo(Modifier Type, std::int32_t From, std::int32_t To)
    : fromLapse_(From), toLapse_(To), lapseType_(Type) {}

bool NewGenericTimeInfo::circularRange(std::int32_t first, std::int32_t last, std::int32_t elements,
                                       std::int32_t numToTest, std::int32_t& diference) {
    if (numToTest < first) {
        numToTest += elements;
    }
    if (last < first) {
        last += elements;
    }
    const bool holds = first <= numToTest && numToTest <= last;
    diference = holds ? last - numToTest : first - numToTest;
    return holds;
}

bool NewGenericTimeInfo::Evaluate(sys::DateTime Date, std::int32_t& diference) const {
    switch (lapseType_) {
        case Modifier::hour:
            return circularRange(fromLapse_, toLapse_, kHoursInDay, Date.Hour(), diference);
        case Modifier::day:
            return circularRange(fromLapse_, toLapse_, kDaysInWeek,
                                 static_cast<std::int32_t>(Date.DayOfWeek()), diference);
        case Modifier::date:
            // A year is 365 steps long on this circle although its days are numbered up to 366.
            return circularRange(fromLapse_, toLapse_, kDaysInYear, WindowCalendar::LeapYearDayNumber(Date),
                                 diference);
        case Modifier::year: {
            const std::int32_t year = Date.Year();
            const bool holds = fromLapse_ <= year && year <= toLapse_;
            diference = holds ? year - toLapse_ : year - fromLapse_;
            return holds;
        }
        case Modifier::none:
            break;
    }
    diference = 0;
    return false;
}

std::optional<sys::DateTime> NewGenericTimeInfo::HoldsThrough(sys::DateTime Date) const {
    std::int32_t diference = 0;
    Evaluate(Date, diference);
    switch (lapseType_) {
        case Modifier::hour:
            return WindowCalendar::LastSecondOfHour(Date, diference);
        case Modifier::day:
            return WindowCalendar::LastSecondOfDay(Date, diference);
        case Modifier::date:
            return DateHoldsThrough(Date);
        case Modifier::year:
            // Only the window's last year gives an end to keep the answer to; before it the window is asked
            // again each time.
            if (diference < 0) {
                return std::nullopt;
            }
            return WindowCalendar::LastSecondOfYear(toLapse_);
        case Modifier::none:
            break;
    }
    return Date;
}

sys::DateTime NewGenericTimeInfo::KeepsHoldingThrough(sys::DateTime Date) const {
    if (lapseType_ == Modifier::year) {
        // Before its last year the window sets no finish date; in that year it does, so what is kept ends
        // with the year before.
        return WindowCalendar::LastSecondOfYear(Date.Year() < toLapse_ ? toLapse_ - 1 : toLapse_);
    }
    return HoldsThrough(Date).value_or(Date);
}

// The window's last day found by its number rather than by counting days, which would run one day long
// across a missing 29 February.
sys::DateTime NewGenericTimeInfo::DateHoldsThrough(sys::DateTime Date) const {
    const int year = Date.Year();
    const bool wraps = toLapse_ < fromLapse_;
    if (WindowCalendar::LeapYearDayNumber(Date) < fromLapse_) {
        // The part of a wrapping window after New Year: it ends this year. A window that does not wrap holds
        // here only when authored past day 366, so it holds at least to the year's end.
        return WindowCalendar::LastSecondOfLeapYearDay(year, wraps ? toLapse_ : 366);
    }
    if (!wraps) {
        return WindowCalendar::LastSecondOfLeapYearDay(year, toLapse_);
    }
    // A window wrapping into next year; one authored with an end below day 1 stops short of New Year.
    return toLapse_ >= 1 ? WindowCalendar::LastSecondOfLeapYearDay(year + 1, toLapse_)
                         : WindowCalendar::LastSecondOfLeapYearDay(year, toLapse_ + kDaysInYear);
}

}  // namespace Quillmoss::Inventory
