/*
 * Start launches a routine that counts the session one frame later, guarded by a per-run flag so
 * that further instances or restarts in the same run add nothing.
 */
#include "services/analytics/AdjustSessionTracking.h"

#include <string>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/routines/Waits.h"
#include "platform/sys/NumberFormat.h"
#include "services/analytics/GameAnalytics.h"

namespace {

// Whether this run's session was counted.
struct SessionCounted {
    bool initialized = false;
};

}  // namespace

void AdjustSessionTracking::Start() {
    StartRoutine(CountSession());
}

engine::Routine AdjustSessionTracking::CountSession() {
    co_await engine::NextFrame{};
    SessionCounted& counted = engine::PerRun<SessionCounted>();
    if (counted.initialized) {
        co_return;
    }
    counted.initialized = true;
    // The stored number is the session about to be counted. A new installation reads the default
    // 1, reports and stores 2; the next run reads 2 and only logs. Without a sender the count
    // still moves on.
    const int sessions = engine::PlayerPrefs::GetInt(kSessionsKey, 1);
    engine::Debug::Log("Session: " + sys::ToString(sessions));
    if (sessions == 1) {
        if (const auto sender = GameAnalytics::Installed()) {
            const engine::AnalyticsData version{{"Version", engine::Application::Version()}};
            sender->Send("1_GameStart", &version);
        }
    }
    engine::PlayerPrefs::SetInt(kSessionsKey, sessions + 1);
}
