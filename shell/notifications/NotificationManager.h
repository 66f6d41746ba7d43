#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/sys/DateTime.h"

// The framework's local notifications, reached as Zeni::Notifications(). It keeps no state: the device
// holds what was scheduled, across runs. Times are on the device clock, not the game clock, so moving
// the game's time never moves a reminder.
class NotificationManager final : public engine::Behaviour {
public:
    // Nothing is scheduled while "NOTIFLOCK" is 1, while the player has switched notifications off, or
    // for a time already past. The sound is not used.
    void CreateNotification(const sys::DateTime& fireTime, std::string_view message, std::string_view title,
                            std::string_view channelId, std::string_view soundName);
    void CreateNotification(std::int32_t secondsToWait, std::string_view message, std::string_view title,
                            std::string_view channelId, std::string_view soundName);
    void CancelNotifications();

    // The device needs no set-up and no permission here.
    void Init() {}
    void RegisterNotificationTypes() {}
    void UnRegisterFromNotifications() {}
};

namespace NotificationPreferences {

// 1 while the player allows notifications; absent counts as allowed.
inline constexpr std::string_view kRegistered = "NotifcationsRegistered";
// 1 blocks every scheduling; nothing in the game writes it.
inline constexpr std::string_view kLock = "NOTIFLOCK";

[[nodiscard]] bool Allowed();

}  // namespace NotificationPreferences
