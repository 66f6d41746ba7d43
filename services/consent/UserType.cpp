/*
 * Sorts a UTC offset into one of two regions by its whole hours.
 */
#include "services/consent/UserType.h"

namespace UserType {

std::string_view FromUtcOffset(sys::TimeSpan offset) {
    // Integer division drops the minutes: +3:30 gives 3 and -2:30 gives -2, both European.
    const auto wholeHours = offset.Ticks() / sys::TimeSpan::TicksPerHour;
    return wholeHours >= -2 && wholeHours <= 3 ? European : Worldwide;
}

}  // namespace UserType
