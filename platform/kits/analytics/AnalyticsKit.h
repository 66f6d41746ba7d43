#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/DependencyStatus.h"
#include "platform/sys/TimeSpan.h"

namespace kits {

// The analytics service's kit: events with parameters, and what it knows of the player. The service
// batches and uploads on its own; a call only hands the data over. Calls may come from any thread.
class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    // Checks what the kit needs on the device and answers once, on a thread of the kit's choosing.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(sys::TimeSpan timeout) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;

protected:
    AnalyticsKit() = default;
    AnalyticsKit(const AnalyticsKit&) = default;
    AnalyticsKit& operator=(const AnalyticsKit&) = default;
};

}  // namespace kits
