#pragma once

#include <string_view>

#include "platform/engine/analytics/AnalyticsData.h"
#include "services/analytics/GameAnalytics.h"

namespace Railwick {

// The game's analytics sender: one event both to the analytics, its values as texts, and to the engine's
// own analytics with the values as they are. Both pass the consent gate.
class RWAnalitycs {
public:
    RWAnalitycs() = delete;

    // Nothing for an empty name or absent values; entries with an empty name are left out of the analytics
    // event.
    static void Send(std::string_view eventName, const engine::AnalyticsData* parameters);
};

// The sender as the services reach it.
class RWGameAnalytics final : public GameAnalytics {
public:
    void Send(std::string_view eventName, const engine::AnalyticsData* parameters) override {
        RWAnalitycs::Send(eventName, parameters);
    }
};

}  // namespace Railwick
