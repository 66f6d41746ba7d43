#include "platform/kits/analytics/Analytics.h"

#include <utility>

#include "platform/engine/threading/ServiceSlot.h"

namespace kits {
namespace {

class SilentAnalyticsKit final : public AnalyticsKit {
public:
    void LogEvent(std::string_view /*name*/, std::span<const AnalyticsParameter> /*parameters*/) override {}
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) override {}
    void SetUserId(std::string_view /*userId*/) override {}
};

engine::ServiceSlot<AnalyticsKit, SilentAnalyticsKit>& Slot() {
    static engine::ServiceSlot<AnalyticsKit, SilentAnalyticsKit> slot;
    return slot;
}

}  // namespace

void Analytics::UseKit(std::shared_ptr<AnalyticsKit> kit) {
    Slot().Use(std::move(kit));
}

std::shared_ptr<AnalyticsKit> Analytics::InstalledKit() {
    return Slot().Installed();
}

void Analytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    Slot().Current()->LogEvent(name, parameters);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    Slot().Current()->SetUserProperty(name, value);
}

void Analytics::SetUserId(std::string_view userId) {
    Slot().Current()->SetUserId(userId);
}

}  // namespace kits
