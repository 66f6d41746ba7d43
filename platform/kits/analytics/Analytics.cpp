/*
 * Passes each analytics call straight on to the kit in the engine's slot for AnalyticsKit, or
 * drops it when the slot yields none. Nothing is queued here, so an event logged before UseKit
 * does not reach a kit installed later.
 */
#include "platform/kits/analytics/Analytics.h"

#include <string>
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

void Analytics::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    // The local shared_ptr keeps the kit alive through the call even if another thread installs a
    // different one meanwhile.
    if (const auto kit = KitSlot::Installed()) {
        kit->CheckDependencies(std::move(answer));
    }
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    if (const auto kit = KitSlot::Installed()) {
        kit->SetAnalyticsCollectionEnabled(enabled);
    }
}

void Analytics::SetSessionTimeoutDuration(sys::TimeSpan timeout) {
    if (const auto kit = KitSlot::Installed()) {
        kit->SetSessionTimeoutDuration(timeout);
    }
}

void Analytics::LogEvent(std::string_view name, std::string_view parameterName, double value) {
    // The span below points at this local, so it is valid only until the call returns; a kit that
    // keeps the parameter has to copy it.
    const AnalyticsParameter parameter{std::string(parameterName), value};
    LogEvent(name, std::span(&parameter, 1));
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
