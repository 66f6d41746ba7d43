/*
 * Hands reminders to the device's scheduler. Both creating calls end in the one that takes a date,
 * which first asks the stored preferences whether it may schedule and then builds the
 * notification. The settings switch takes effect here through those preferences, which are read
 * afresh on each call.
 */
#include "shell/notifications/NotificationManager.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/notifications/LocalNotifications.h"
#include "platform/sys/TimeSpan.h"
#include "shell/locator/Zeni.h"

namespace {

constexpr std::string_view kDefaultText = "ti tiri tiri ti ri... umh!";
constexpr std::string_view kSmallIcon = "notifications_box";
constexpr std::string_view kDailyChannel = "daily_notify";

}  // namespace

bool NotificationPreferences::Allowed() {
    return engine::PlayerPrefs::GetInt(kRegistered, 1) == 1;
}

NotificationManager* Zeni::Notifications() {
    return Held<NotificationManager>(&Zeni::notificationManager);
}

// A fire time equal to the present moment still passes; an earlier one is dropped. A refusal
// returns without a log line or a result, so the caller cannot tell.
void NotificationManager::CreateNotification(const sys::DateTime& fireTime, std::string_view message,
                                             std::string_view title, std::string_view channelId,
                                             std::string_view /*soundName*/) {
    if (engine::PlayerPrefs::GetInt(NotificationPreferences::kLock) == 1 ||
        !NotificationPreferences::Allowed() || sys::DateTime::Now() > fireTime) {
        return;
    }
    kits::LocalNotification notification;
    notification.title = title;
    notification.text = message.empty() ? kDefaultText : message;
    notification.smallIcon = kSmallIcon;
    notification.color = engine::Color::white;
    notification.fireTime = fireTime;
    // The daily channel comes first at fireTime and then again every day; other channels leave the
    // interval at its default.
    if (channelId == kDailyChannel) {
        notification.repeatInterval = sys::TimeSpan::FromDays(1);
    }
    kits::LocalNotifications::SendNotification(notification, channelId);
    engine::Debug::Log("Notification Registered");
}

// The clock is read again in the other overload, so a wait of 0 is dropped once the clock has
// moved on, and a negative wait is already past.
void NotificationManager::CreateNotification(std::int32_t secondsToWait, std::string_view message,
                                             std::string_view title, std::string_view channelId,
                                             std::string_view soundName) {
    CreateNotification(sys::DateTime::Now().AddSeconds(secondsToWait), message, title, channelId, soundName);
}

void NotificationManager::CancelNotifications() {
    kits::LocalNotifications::CancelAllNotifications();
    engine::Debug::Log("Cancel Notifications");
}
