#pragma once

#include <optional>
#include <string>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// One custom event as the analytics service receives it: a name with either named values, a position in
// the world, or nothing more.
struct AnalyticsEvent {
    std::string name;
    AnalyticsData data;
    std::optional<Vector3> position;
};

}  // namespace engine
