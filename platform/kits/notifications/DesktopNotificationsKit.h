#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/json/JsonMapping.h"
#include "platform/kits/notifications/NotificationsKit.h"

namespace kits {

// The desktop's stand-in for the device's service: channels and scheduled notifications are kept in the
// data folder's "LocalNotifications.json", so they outlive the run as on a phone, and a notification whose
// time has come is logged ("Notification on '<channel>': <title> - <text>") when the kit is made, before
// each of its operations and on DeliverDue. A repeating one is then moved on to its next time after now;
// one that shows once is dropped. A file that cannot be read is moved aside (logged) and the kit starts
// empty; without a data folder nothing is kept beyond the run.
class DesktopNotificationsKit final : public NotificationsKit {
public:
    static constexpr const char* kFileName = "LocalNotifications.json";

    struct Scheduled {
        std::int32_t id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string color;  // "RRGGBBAA"
        std::int64_t fireTimeUtcTicks = 0;
        std::int64_t repeatTicks = 0;  // 0: once

        ENGINE_JSON_FIELDS(Scheduled, id, channel, title, text, smallIcon, color, fireTimeUtcTicks,
                           repeatTicks)
    };

    explicit DesktopNotificationsKit(std::filesystem::path dataFolder);

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, std::string_view channelId) override;
    void CancelAllNotifications() override;
    void DeliverDue() override;

    [[nodiscard]] const std::vector<NotificationChannel>& Channels() const noexcept { return channels_; }
    [[nodiscard]] const std::vector<Scheduled>& ScheduledNotifications() const noexcept { return scheduled_; }

private:
    void Load();
    void Save() const;
    [[nodiscard]] std::filesystem::path File() const { return dataFolder_ / kFileName; }

    std::filesystem::path dataFolder_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    std::int32_t nextId_ = 1;
};

}  // namespace kits
