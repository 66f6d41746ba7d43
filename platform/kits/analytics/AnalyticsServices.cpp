/*
 * Moves kit pointers in and out of engine slots, one slot for each kit interface. The interface
 * type alone picks the slot, so an object that implements several of them has to be installed once
 * for each, and callers must check for null before use.
 */
#include "platform/kits/analytics/AnalyticsServices.h"

#include <utility>

#include "platform/engine/app/ServiceSlot.h"

namespace kits {

void AnalyticsServices::UseMessaging(std::shared_ptr<MessagingKit> kit) {
    engine::ServiceSlot<MessagingKit>::Use(std::move(kit));
}

void AnalyticsServices::UseDatabase(std::shared_ptr<DatabaseKit> kit) {
    engine::ServiceSlot<DatabaseKit>::Use(std::move(kit));
}

void AnalyticsServices::UseRemoteConfig(std::shared_ptr<RemoteConfigKit> kit) {
    engine::ServiceSlot<RemoteConfigKit>::Use(std::move(kit));
}

std::shared_ptr<MessagingKit> AnalyticsServices::Messaging() {
    return engine::ServiceSlot<MessagingKit>::Installed();
}

std::shared_ptr<DatabaseKit> AnalyticsServices::Database() {
    return engine::ServiceSlot<DatabaseKit>::Installed();
}

std::shared_ptr<RemoteConfigKit> AnalyticsServices::RemoteConfig() {
    return engine::ServiceSlot<RemoteConfigKit>::Installed();
}

}  // namespace kits
