#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/app/RunService.h"
#include "platform/kits/notifications/NotificationsKit.h"

namespace kits {

// Installs itself as the running engine's notification kit while it lives and records every call; the kit
// installed before it comes back when it goes. It sends nothing and refuses nothing.
//
//     RecordingNotificationsKit notifications;
//     manager.CreateNotification(now.AddHours(1), "", "Title", "daily_notify", "");
//     EXPECT_EQ(notifications.SentNotifications().at(0).notification.text, "ti tiri tiri ti ri... umh!");
class RecordingNotificationsKit {
public:
    struct Sent {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    RecordingNotificationsKit();

    [[nodiscard]] const std::vector<NotificationChannel>& Channels() const noexcept;
    [[nodiscard]] const std::vector<Sent>& SentNotifications() const noexcept;
    [[nodiscard]] int CancelAllCount() const noexcept;
    void Clear();

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    engine::ScopedRunService<NotificationsKit> installation_;
};

}  // namespace kits
