/*
 * Maps each result to a string literal, so the returned view needs no allocation and stays valid
 * for the whole run of the program.
 */
#include "platform/engine/analytics/AnalyticsResult.h"

namespace engine {

std::string_view ToString(AnalyticsResult result) noexcept {
    // Without a default label, a compiler that checks enum switches can warn when a new member has
    // no text here.
    switch (result) {
        case AnalyticsResult::Ok:
            return "Ok";
        case AnalyticsResult::NotInitialized:
            return "NotInitialized";
        case AnalyticsResult::AnalyticsDisabled:
            return "AnalyticsDisabled";
        case AnalyticsResult::TooManyItems:
            return "TooManyItems";
        case AnalyticsResult::SizeLimitReached:
            return "SizeLimitReached";
        case AnalyticsResult::TooManyRequests:
            return "TooManyRequests";
        case AnalyticsResult::InvalidData:
            return "InvalidData";
        case AnalyticsResult::UnsupportedPlatform:
            return "UnsupportedPlatform";
    }
    // Only a number cast into the type from outside its list gets here.
    return "Unknown";
}

}  // namespace engine
