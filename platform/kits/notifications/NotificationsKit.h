#pragma once

#include <string_view>

#include "platform/kits/notifications/LocalNotification.h"

namespace kits {

// The device's local-notification service: the system holds scheduled notifications across runs of the
// app and shows each when its time comes. Main thread.
class NotificationsKit {
public:
    virtual ~NotificationsKit() = default;

    // Registering a channel again updates its name and description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The notification's id; -1 when it is refused (a channel never registered).
    virtual int SendNotification(const LocalNotification& notification, std::string_view channelId) = 0;
    virtual void CancelAllNotifications() = 0;
    // Shows the notifications whose time has come (where the service does not do so on its own).
    virtual void DeliverDue() = 0;

protected:
    NotificationsKit() = default;
    NotificationsKit(const NotificationsKit&) = default;
    NotificationsKit& operator=(const NotificationsKit&) = default;
};

}  // namespace kits
