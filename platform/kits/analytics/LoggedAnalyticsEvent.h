#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kits/analytics/AnalyticsParameter.h"

namespace kits {

// One event as the analytics kit received it.
struct LoggedAnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    // The first parameter of that name, or null.
    [[nodiscard]] const AnalyticsParameter* Find(std::string_view parameterName) const;
};

}  // namespace kits
