#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/kits/analytics/AnalyticsKit.h"
#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/DependencyStatus.h"
#include "platform/sys/TimeSpan.h"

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

    // The kit's standard events and their parameters.
    static constexpr std::string_view EventLogin = "login";
    static constexpr std::string_view EventJoinGroup = "join_group";
    static constexpr std::string_view ParameterGroupId = "group_id";
    static constexpr std::string_view UserPropertySignUpMethod = "sign_up_method";

    // With no kit installed the check is never answered, as a kit that never starts.
    static void CheckDependencies(std::function<void(DependencyStatus)> answer);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetSessionTimeoutDuration(sys::TimeSpan timeout);
    static void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {});
    // An event with one real parameter.
    static void LogEvent(std::string_view name, std::string_view parameterName, double value);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetUserId(std::string_view userId);
};

}  // namespace kits
