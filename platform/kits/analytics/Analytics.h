#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/kits/analytics/AnalyticsKit.h"
#include "platform/kits/analytics/AnalyticsParameter.h"

namespace kits {

// The analytics kit as game code reaches it: static, like the service's own kit. The calls go to the kit
// installed in the running engine at start-up (a recording one in tests); until one is installed, and with
// no engine running, they go nowhere. Thread-safe while the engine lives.
class Analytics {
public:
    Analytics() = delete;

    // Throws std::logic_error when no engine runs.
    static void UseKit(std::shared_ptr<AnalyticsKit> kit);
    // The kit installed through UseKit, or null while calls go nowhere.
    [[nodiscard]] static std::shared_ptr<AnalyticsKit> InstalledKit();

    static void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {});
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetUserId(std::string_view userId);
};

}  // namespace kits
