/*
 * Holds the analytics switches and user id of a run and forwards custom events to the installed
 * sink. The public getters and setters go through Read and Write, which take a pointer to the flag
 * concerned, and the CustomEvent overloads all end in Send. The state belongs to the running
 * engine, so a new run begins with the defaults in Switch.
 */
#include "platform/engine/analytics/Analytics.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

#include "platform/engine/app/ServiceSlot.h"
#include "platform/sys/Guid.h"

namespace engine {
namespace {

using SinkSlot = ServiceSlot<AnalyticsSink>;

// The flags are independent atomics and need no lock; the id is a string, so each access to it
// must hold userIdLock.
struct Switch {
    std::atomic<bool> enabled{true};
    std::atomic<bool> deviceStats{true};
    std::atomic<bool> performanceReporting{true};
    std::atomic<bool> limitUserTracking{false};
    std::mutex userIdLock;
    // Made at the first read.
    std::string userId;
};

// Each caller passes the flag's initial value as the fallback, so a missing Switch reads the same
// as a fresh one. Change a default in both places.
bool Read(std::atomic<bool> Switch::*flag, bool whenNoEngine) {
    const Switch* analytics = FindSharedPerRun<Switch>();
    return analytics == nullptr ? whenNoEngine : (analytics->*flag).load();
}

void Write(std::atomic<bool> Switch::*flag, bool value) {
    if (Engine::TryCurrent() != nullptr) {
        (SharedPerRun<Switch>().*flag).store(value);
    }
}

AnalyticsResult Send(const AnalyticsEvent& event) {
    // The switch is tested before the name, so while analytics is off even an empty name answers
    // AnalyticsDisabled.
    if (!Analytics::Enabled()) {
        return AnalyticsResult::AnalyticsDisabled;
    }
    if (event.name.empty()) {
        return AnalyticsResult::InvalidData;
    }
    // The local shared_ptr keeps the sink alive through the call, even if another thread installs
    // a different one meanwhile.
    const auto sink = SinkSlot::Installed();
    return sink ? sink->Send(event) : AnalyticsResult::Ok;
}

}  // namespace

bool Analytics::Enabled() {
    return Read(&Switch::enabled, true);
}

void Analytics::SetEnabled(bool enabled) {
    Write(&Switch::enabled, enabled);
}

bool Analytics::DeviceStatsEnabled() {
    return Read(&Switch::deviceStats, true);
}

void Analytics::SetDeviceStatsEnabled(bool enabled) {
    Write(&Switch::deviceStats, enabled);
}

bool Analytics::PerformanceReportingEnabled() {
    return Read(&Switch::performanceReporting, true);
}

void Analytics::SetPerformanceReportingEnabled(bool enabled) {
    Write(&Switch::performanceReporting, enabled);
}

bool Analytics::LimitUserTracking() {
    return Read(&Switch::limitUserTracking, false);
}

void Analytics::SetLimitUserTracking(bool limited) {
    Write(&Switch::limitUserTracking, limited);
}

std::string Analytics::UserId() {
    if (Engine::TryCurrent() == nullptr) {
        return {};
    }
    Switch& analytics = SharedPerRun<Switch>();
    const std::scoped_lock lock(analytics.userIdLock);
    // Test and creation share one lock, so threads racing for the first read get the same id.
    // Empty means not made yet, so setting an empty id brings a new one at the next read.
    if (analytics.userId.empty()) {
        analytics.userId = sys::Guid::NewGuid().ToString("N");
    }
    return analytics.userId;
}

void Analytics::SetUserId(std::string userId) {
    if (Engine::TryCurrent() != nullptr) {
        Switch& analytics = SharedPerRun<Switch>();
        const std::scoped_lock lock(analytics.userIdLock);
        analytics.userId = std::move(userId);
    }
}

void Analytics::UseSink(std::shared_ptr<AnalyticsSink> sink) {
    SinkSlot::Use(std::move(sink));
}

std::shared_ptr<AnalyticsSink> Analytics::InstalledSink() {
    return SinkSlot::Installed();
}

AnalyticsResult Analytics::CustomEvent(std::string_view eventName) {
    return Send({std::string(eventName), {}, std::nullopt});
}

AnalyticsResult Analytics::CustomEvent(std::string_view eventName, const Vector3& position) {
    return Send({std::string(eventName), {}, position});
}

AnalyticsResult Analytics::CustomEvent(std::string_view eventName, const AnalyticsData& data) {
    return Send({std::string(eventName), data, std::nullopt});
}

}  // namespace engine
