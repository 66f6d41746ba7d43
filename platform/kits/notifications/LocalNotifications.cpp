/*
 * Forwards the game's static notification calls to the NotificationsKit held by the run service,
 * with a factory for the desktop kit. Without a kit, the calls do nothing.
 */
#include "platform/kits/notifications/LocalNotifications.h"

#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/RunService.h"
#include "platform/kits/notifications/DesktopNotificationsKit.h"

namespace kits {
namespace {

using Service = engine::RunService<NotificationsKit>;

NotificationsKit* Kit() {
    // Making the desktop kit already loads its file and logs what is due, so the call that causes
    // it to be made has that effect before its own.
    return Service::Current(
        [] { return std::make_shared<DesktopNotificationsKit>(engine::Application::PersistentDataPath()); });
}

}  // namespace

void LocalNotifications::UseKit(std::shared_ptr<NotificationsKit> kit) {
    Service::Install(std::move(kit));
}

std::shared_ptr<NotificationsKit> LocalNotifications::InstalledKit() {
    return Service::Installed();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (NotificationsKit* kit = Kit()) {
        kit->RegisterChannel(channel);
    }
}

int LocalNotifications::SendNotification(const LocalNotification& notification, std::string_view channelId) {
    NotificationsKit* kit = Kit();
    // The same -1 that the desktop kit returns for an unregistered channel, so callers have one
    // failure value to test.
    return kit != nullptr ? kit->SendNotification(notification, channelId) : -1;
}

void LocalNotifications::CancelAllNotifications() {
    if (NotificationsKit* kit = Kit()) {
        kit->CancelAllNotifications();
    }
}

void LocalNotifications::DeliverDue() {
    if (NotificationsKit* kit = Kit()) {
        kit->DeliverDue();
    }
}

}  // namespace kits
