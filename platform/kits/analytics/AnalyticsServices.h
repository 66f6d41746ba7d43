#pragma once

#include <memory>

#include "platform/kits/analytics/DatabaseKit.h"
#include "platform/kits/analytics/MessagingKit.h"
#include "platform/kits/analytics/RemoteConfigKit.h"

namespace kits {

// The analytics service's other kits as game code reaches them: the ones installed in the running engine
// at start-up (recording ones in tests), or null while there are none. Thread-safe while the engine lives.
class AnalyticsServices {
public:
    AnalyticsServices() = delete;

    // Each throws std::logic_error when no engine runs.
    static void UseMessaging(std::shared_ptr<MessagingKit> kit);
    static void UseDatabase(std::shared_ptr<DatabaseKit> kit);
    static void UseRemoteConfig(std::shared_ptr<RemoteConfigKit> kit);

    [[nodiscard]] static std::shared_ptr<MessagingKit> Messaging();
    [[nodiscard]] static std::shared_ptr<DatabaseKit> Database();
    [[nodiscard]] static std::shared_ptr<RemoteConfigKit> RemoteConfig();
};

}  // namespace kits
