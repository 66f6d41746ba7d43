#pragma once

#include <optional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/TimeSpan.h"

namespace kits {

// One local notification as the game builds it for the notification service.
struct LocalNotification {
    std::string title;
    std::string text;
    // The name of the small icon among the app's pictures.
    std::string smallIcon;
    engine::Color color = engine::Color::white;
    // On the device clock.
    sys::DateTime fireTime;
    // Shown again every interval after the first time; none shows it once.
    std::optional<sys::TimeSpan> repeatInterval;
};

// A channel notifications are sent on; the service needs it registered first.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

}  // namespace kits
