#include "platform/engine/analytics/Analytics.h"

#include <atomic>
#include <string>
#include <utility>

#include "platform/engine/app/ServiceSlot.h"

namespace engine {
namespace {

using SinkSlot = ServiceSlot<AnalyticsSink>;

struct Switch {
    std::atomic<bool> enabled{true};
};

AnalyticsResult Send(const AnalyticsEvent& event) {
    if (!Analytics::Enabled()) {
        return AnalyticsResult::AnalyticsDisabled;
    }
    if (event.name.empty()) {
        return AnalyticsResult::InvalidData;
    }
    const auto sink = SinkSlot::Installed();
    return sink ? sink->Send(event) : AnalyticsResult::Ok;
}

}  // namespace

bool Analytics::Enabled() {
    const Switch* analytics = FindSharedPerRun<Switch>();
    return analytics == nullptr || analytics->enabled.load();
}

void Analytics::SetEnabled(bool enabled) {
    if (Engine::TryCurrent() != nullptr) {
        SharedPerRun<Switch>().enabled.store(enabled);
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
