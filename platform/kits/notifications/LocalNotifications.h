#pragma once

#include <memory>
#include <string_view>

#include "platform/kits/notifications/NotificationsKit.h"

namespace kits {

// The local-notification service as game code reaches it: static, like the service's own kit. The calls go
// to the kit installed for the run (a recording one in tests), else to the desktop's, which keeps the
// notifications in the data folder (DesktopNotificationsKit). With no engine running they go nowhere.
class LocalNotifications {
public:
    LocalNotifications() = delete;

    // Needs a running engine; null goes back to the desktop's kit.
    static void UseKit(std::shared_ptr<NotificationsKit> kit);
    [[nodiscard]] static std::shared_ptr<NotificationsKit> InstalledKit();

    static void RegisterChannel(const NotificationChannel& channel);
    // The notification's id, or -1 when it was refused or no engine runs.
    static int SendNotification(const LocalNotification& notification, std::string_view channelId);
    static void CancelAllNotifications();
    // For the front end, which calls it while the app waits in the background.
    static void DeliverDue();
};

}  // namespace kits
