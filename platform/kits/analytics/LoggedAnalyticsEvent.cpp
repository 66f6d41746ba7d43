/*
 * Searches an event's parameters in order, by exact name.
 */
#include "platform/kits/analytics/LoggedAnalyticsEvent.h"

#include <algorithm>

namespace kits {

const AnalyticsParameter* LoggedAnalyticsEvent::Find(std::string_view parameterName) const {
    const auto found =
        std::find_if(parameters.begin(), parameters.end(),
                     [parameterName](const auto& parameter) { return parameter.Name() == parameterName; });
    // Points into the vector, so it holds only until parameters is changed or the event goes.
    return found == parameters.end() ? nullptr : &*found;
}

}  // namespace kits
