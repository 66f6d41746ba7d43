#include "platform/engine/analytics/Analytics.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

class SilentAnalyticsSink final : public AnalyticsSink {
public:
    AnalyticsResult Send(const AnalyticsEvent& /*event*/) override { return AnalyticsResult::Ok; }
};

struct Installation {
    std::atomic<bool> enabled{true};
    std::mutex mutex;
    std::shared_ptr<AnalyticsSink> installed;
    const std::shared_ptr<AnalyticsSink> silent = std::make_shared<SilentAnalyticsSink>();
};

Installation& TheInstallation() {
    static Installation installation;
    return installation;
}

// The sink is taken out under the lock and called outside it, so a slow sink holds up no other sender and
// a sink may itself install another.
std::shared_ptr<AnalyticsSink> CurrentSink() {
    auto& installation = TheInstallation();
    std::lock_guard lock(installation.mutex);
    return installation.installed ? installation.installed : installation.silent;
}

AnalyticsResult Send(const AnalyticsEvent& event) {
    if (!Analytics::Enabled()) {
        return AnalyticsResult::AnalyticsDisabled;
    }
    if (event.name.empty()) {
        return AnalyticsResult::InvalidData;
    }
    return CurrentSink()->Send(event);
}

}  // namespace

bool Analytics::Enabled() noexcept {
    return TheInstallation().enabled.load();
}

void Analytics::SetEnabled(bool enabled) noexcept {
    TheInstallation().enabled.store(enabled);
}

void Analytics::UseSink(std::shared_ptr<AnalyticsSink> sink) {
    auto& installation = TheInstallation();
    std::lock_guard lock(installation.mutex);
    installation.installed = std::move(sink);
}

std::shared_ptr<AnalyticsSink> Analytics::InstalledSink() {
    auto& installation = TheInstallation();
    std::lock_guard lock(installation.mutex);
    return installation.installed;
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
