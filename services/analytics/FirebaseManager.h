#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/math/Vector3.h"
#include "platform/kits/analytics/AnalyticsParameter.h"

// The game's reporting layer: analytics events with the common parameters every event carries, and custom
// events of the engine's own analytics. Every subsystem reports through these static sends.
//
// The sends go straight to the kits. The consent gate and the queue of events sent before the analytics
// start sit behind these same calls, so callers will not change when they come.
class FirebaseManager {
public:
    FirebaseManager() = delete;

    // Names of the common parameters, which come before the caller's own.
    static constexpr std::string_view TimeStampParameter = "timeStamp";
    static constexpr std::string_view LevelParameter = "Level";
    static constexpr std::string_view UserIdParameter = "userID";

    // An analytics event: the time stamp (the device's local now, in the culture's "G" form), the player's
    // level and the user id, then the caller's parameters in their order. Each send is logged as
    // "Analytic: <name> Data: <parameters as JSON>".
    static void SendEvents(std::string_view eventName,
                           std::span<const kits::AnalyticsParameter> parameters = {});

    // Custom events of the engine's analytics: without data, with a position, or with named values.
    static void SendUnityAnalitics(std::string_view eventName);
    static void SendUnityAnalitics(std::string_view eventName, const engine::Vector3& data);
    static void SendUnityAnalitics(std::string_view eventName, const engine::AnalyticsData& data);
    // The same three sends under the name the game's later code uses.
    static void SendEngineAnalitics(std::string_view eventName);
    static void SendEngineAnalitics(std::string_view eventName, const engine::Vector3& data);
    static void SendEngineAnalitics(std::string_view eventName, const engine::AnalyticsData& data);

    // The analytics user id, which the analytics start derives from the device id; empty until then.
    [[nodiscard]] static std::string UserID();
};
