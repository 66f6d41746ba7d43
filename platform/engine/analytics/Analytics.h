#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/analytics/AnalyticsResult.h"
#include "platform/engine/analytics/AnalyticsSink.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The engine's own analytics, as game code sees it: custom events with a name and optional data, each
// answered at once with a result. The events go to the sink installed in the running engine; until one is
// installed (or after UseSink(nullptr)), and with no engine running, every event is taken silently and
// answered Ok, so the game runs without a service. Thread-safe while the engine lives.
class Analytics {
public:
    Analytics() = delete;

    // On at the start of each run. While off, every send answers AnalyticsDisabled and reaches no sink.
    // With no engine running it reads on, and setting it does nothing.
    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool enabled);
    // What the engine reports of itself besides custom events; both on at the start of each run.
    [[nodiscard]] static bool DeviceStatsEnabled();
    static void SetDeviceStatsEnabled(bool enabled);
    [[nodiscard]] static bool PerformanceReportingEnabled();
    static void SetPerformanceReportingEnabled(bool enabled);
    // The limit on user tracking, off at the start of each run.
    [[nodiscard]] static bool LimitUserTracking();
    static void SetLimitUserTracking(bool limited);
    // The engine analytics' own id, made at the first read of a run; "" with no engine running.
    [[nodiscard]] static std::string UserId();
    static void SetUserId(std::string userId);

    // Throws std::logic_error when no engine runs.
    static void UseSink(std::shared_ptr<AnalyticsSink> sink);
    // The sink installed through UseSink, or null while the silent one serves.
    [[nodiscard]] static std::shared_ptr<AnalyticsSink> InstalledSink();

    // An empty name answers InvalidData.
    static AnalyticsResult CustomEvent(std::string_view eventName);
    static AnalyticsResult CustomEvent(std::string_view eventName, const Vector3& position);
    static AnalyticsResult CustomEvent(std::string_view eventName, const AnalyticsData& data);
};

}  // namespace engine
