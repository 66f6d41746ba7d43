/*
 * Turns the fields found by a date parser into one DateTime. ResolveDate fills in missing date
 * parts, gets the hour of the day from TwentyFourHour, and then checks the weekday, adds the
 * fraction and applies the offset, in that order. A contradiction or a value out of range at any
 * step gives none. FourDigitYear stands apart and does not touch the fields.
 */
#include "platform/sys/detail/DateFields.h"

namespace sys::detail {
namespace {

std::optional<int> TwentyFourHour(const DateFields& fields) {
    const int hour = fields.hour;
    if (fields.hourClock == HourClock::TwentyFourHour) {
        const bool disagrees =
            (fields.timeMark == TimeMark::AM && hour >= 12) || (fields.timeMark == TimeMark::PM && hour < 12);
        return disagrees ? std::nullopt : std::optional<int>(hour);
    }
    // The hour passes unchecked here; DateTime::TryCreate gets to judge it.
    if (fields.hourClock == HourClock::Free && fields.timeMark == TimeMark::None) {
        return hour;
    }
    if (hour > 12) {
        return std::nullopt;
    }
    // On the 12-hour clock 12 comes first: 12 PM is 12, 1 PM is 13, and 12 AM is 0.
    if (fields.timeMark == TimeMark::PM) {
        return hour == 12 ? 12 : hour + 12;
    }
    return hour == 12 ? 0 : hour;
}

}  // namespace

// The window is the hundred years ending at twoDigitYearMax. With 2049, 49 gives 2049, while 50
// gives 2050, which is past the end and becomes 1950.
int FourDigitYear(int twoDigitYear, const DateTimeFormatInfo& info) noexcept {
    const int century = info.twoDigitYearMax - info.twoDigitYearMax % 100;
    const int year = century + twoDigitYear;
    return year > info.twoDigitYearMax ? year - 100 : year;
}

std::optional<DateTime> ResolveDate(const DateFields& fields) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (!fields.year && !fields.month && !fields.day) {
        const DateTime today = DateTime::Today();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    } else if (fields.year && !fields.month && !fields.day) {
        year = *fields.year;
        month = 1;
        day = 1;
    } else {
        year = fields.year ? *fields.year : DateTime::Today().Year();
        month = fields.month.value_or(1);
        day = fields.day.value_or(1);
    }
    const std::optional<int> hour = TwentyFourHour(fields);
    if (!hour) {
        return std::nullopt;
    }
    std::optional<DateTime> date = DateTime::TryCreate(year, month, day, *hour, fields.minute, fields.second);
    if (!date) {
        return std::nullopt;
    }
    // Compared before the offset is applied, because the text names the weekday of the date as
    // written and the conversion can move it to another day.
    if (fields.dayOfWeek && static_cast<int>(date->DayOfWeek()) != *fields.dayOfWeek) {
        return std::nullopt;
    }
    // Compares with the room left before the maximum, so the sum below cannot go past it even when
    // the fraction is a whole second.
    if (fields.fractionTicks > DateTime::MaxTicks - date->Ticks()) {
        return std::nullopt;
    }
    DateTime result(date->Ticks() + fields.fractionTicks);
    if (fields.utcOffset) {
        // The written time is ahead of UTC by the offset: 10:00 at +02:00 is 08:00 UTC. The range
        // is checked before the value becomes a DateTime.
        const std::int64_t utcTicks = result.Ticks() - fields.utcOffset->Ticks();
        if (utcTicks < DateTime::MinTicks || utcTicks > DateTime::MaxTicks) {
            return std::nullopt;
        }
        result = DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
    }
    return result;
}

}  // namespace sys::detail
