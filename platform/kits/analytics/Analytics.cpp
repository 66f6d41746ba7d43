#include "platform/kits/analytics/Analytics.h"

#include <utility>

#include "platform/engine/app/ServiceSlot.h"

namespace kits {
namespace {

using KitSlot = engine::ServiceSlot<AnalyticsKit>;

}  // namespace

void Analytics::UseKit(std::shared_ptr<AnalyticsKit> kit) {
    KitSlot::Use(std::move(kit));
}

std::shared_ptr<AnalyticsKit> Analytics::InstalledKit() {
    return KitSlot::Installed();
}

void Analytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (const auto kit = KitSlot::Installed()) {
        kit->LogEvent(name, parameters);
    }
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (const auto kit = KitSlot::Installed()) {
        kit->SetUserProperty(name, value);
    }
}

void Analytics::SetUserId(std::string_view userId) {
    if (const auto kit = KitSlot::Installed()) {
        kit->SetUserId(userId);
    }
}

}  // namespace kits
