/*
 * Compares two version texts by their first two numbers, so patch levels never count.
 */
#include "services/rating/RatedVersion.h"

#include <optional>
#include <utility>

#include "platform/sys/NumberParse.h"
#include "platform/sys/Regex.h"

namespace RatedVersion {
namespace {

using MajorMinor = std::pair<int, int>;

// Both numbers must fit in 32 bits, or the version counts as having none.
std::optional<MajorMinor> LeadingNumbers(std::string_view version) {
    static const std::optional<sys::Regex> pattern = sys::Regex::Create(R"(^\s*(\d+)\.(\d+))");
    const sys::Match match = pattern->Match(version);
    if (!match.Success()) {
        return std::nullopt;
    }
    const auto major = sys::TryParseInt32(match.Groups()[1].Value());
    const auto minor = sys::TryParseInt32(match.Groups()[2].Value());
    if (!major || !minor) {
        return std::nullopt;
    }
    return MajorMinor{*major, *minor};
}

}  // namespace

bool IsNewerRelease(std::string_view current, std::string_view rated) {
    const auto now = LeadingNumbers(current);
    const auto before = LeadingNumbers(rated);
    // Pairs compare major first, then minor, as numbers: 1.10 is newer than 1.9, while 1.4.2 is
    // not newer than 1.4.1.
    return now && before && *now > *before;
}

}  // namespace RatedVersion
