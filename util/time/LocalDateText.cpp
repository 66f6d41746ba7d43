/*
 * Parses stored date text and marks the result as local time; text that does not parse yields
 * nullopt.
 */
#include "util/time/LocalDateText.h"

namespace Quillmoss::TimeManager {

std::optional<sys::DateTime> TryParseLocalDate(std::string_view text) {
    const auto parsed = sys::DateTime::TryParse(text);
    if (!parsed) {
        return std::nullopt;
    }
    return sys::DateTime::SpecifyKind(*parsed, sys::DateTimeKind::Local);
}

}  // namespace Quillmoss::TimeManager
