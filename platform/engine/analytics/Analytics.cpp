#include "platform/engine/analytics/Analytics.h"

#include <atomic>
#include <string>
#include <utility>

#include "platform/engine/threading/ServiceSlot.h"

namespace engine {
namespace {

class SilentAnalyticsSink final : public AnalyticsSink {
public:
    AnalyticsResult Send(const AnalyticsEvent& /*event*/) override { return AnalyticsResult::Ok; }
};

struct Installation {
    std::atomic<bool> enabled{true};
    ServiceSlot<AnalyticsSink, SilentAnalyticsSink> sink;
};

Installation& TheInstallation() {
    static Installation installation;
    return installation;
}

AnalyticsResult Send(const AnalyticsEvent& event) {
    if (!Analytics::Enabled()) {
        return AnalyticsResult::AnalyticsDisabled;
    }
    if (event.name.empty()) {
        return AnalyticsResult::InvalidData;
    }
    return TheInstallation().sink.Current()->Send(event);
}

}  // namespace

bool Analytics::Enabled() noexcept {
    return TheInstallation().enabled.load();
}

void Analytics::SetEnabled(bool enabled) noexcept {
    TheInstallation().enabled.store(enabled);
}

void Analytics::UseSink(std::shared_ptr<AnalyticsSink> sink) {
    TheInstallation().sink.Use(std::move(sink));
}

std::shared_ptr<AnalyticsSink> Analytics::InstalledSink() {
    return TheInstallation().sink.Installed();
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
