#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/analytics/AnalyticsData.h"

// The game's own analytics sender, which the services call into: the game layer above installs it into
// the running engine at start-up. Until it does, the events go nowhere. Main thread only.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    // `parameters` may be absent (null).
    virtual void Send(std::string_view eventName, const engine::AnalyticsData* parameters) = 0;

    // For the running engine's run; null goes back to sending nowhere. Throws std::logic_error when no engine
    // runs.
    static void Install(std::shared_ptr<GameAnalytics> sender);
    // The installed sender, or null.
    [[nodiscard]] static std::shared_ptr<GameAnalytics> Installed();

protected:
    GameAnalytics() = default;
    GameAnalytics(const GameAnalytics&) = default;
    GameAnalytics& operator=(const GameAnalytics&) = default;
};
