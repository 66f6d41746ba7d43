#pragma once

#include "platform/engine/analytics/AnalyticsEvent.h"
#include "platform/engine/analytics/AnalyticsResult.h"

namespace engine {

// Where the engine analytics' custom events go: a service's uploader, or a recorder in tests. Send may be
// called from any thread, and from several at once.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    // Only events that passed the facade's checks (analytics enabled, a name) arrive here.
    virtual AnalyticsResult Send(const AnalyticsEvent& event) = 0;

protected:
    AnalyticsSink() = default;
    AnalyticsSink(const AnalyticsSink&) = default;
    AnalyticsSink& operator=(const AnalyticsSink&) = default;
};

}  // namespace engine
