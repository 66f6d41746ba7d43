/*
 * Checks what becomes of an analytics event on its way to two recorders, one for the analytics kit
 * and one for the engine's own analytics, and how sessions are counted from launch to launch. An
 * AppRun stands for one launch: it brings up the engine over a given preference store, starts the
 * analytics and leaves both recorders empty, after which a test acts and reads them. Building a
 * second AppRun over the same store plays a restart, since that store is all that passes from one
 * run to the next.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/analytics/RWAnalitycs.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "services/analytics/AdjustSessionTracking.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/support/EngineHarness.h"

namespace {

// One run of the app over the installation's preference store, with the analytics started and the game's
// sender installed.
struct AppRun {
    explicit AppRun(std::shared_ptr<engine::PreferenceStore> preferences)
        : harness([&] {
              // The options are filled in a lambda called on the spot, because the harness takes
              // them in its constructor and has to come up on the shared store already.
              EngineHarness::Options options;
              options.engine.preferences = std::move(preferences);
              return options;
          }()) {
        GameAnalytics::Install(std::make_shared<Railwick::RWGameAnalytics>());
        StartAnalytics(harness);
        // Whatever the start itself recorded is dropped here, so the counts in the tests cover
        // only what happens afterwards.
        analytics.Clear();
        engineAnalytics.Clear();
    }

    // Declared first, so it is built before the device and the recorders and destroyed after them.
    EngineHarness harness;
    engine::FixedSystemInfo device;
    kits::RecordingAnalyticsKit analytics;
    engine::RecordingAnalyticsSink engineAnalytics;
};

TEST(RWAnalitycsTest, SendsTextsToTheAnalyticsAndTheValuesToTheEngine) {
    AppRun run(std::make_shared<engine::MemoryPreferenceStore>());
    // The entry with the empty key tells the two paths apart: the kit's event leaves it out, while
    // the engine's keeps it.
    const engine::AnalyticsData data{{"Version", "1.2"}, {"", "dropped"}, {"Count", 3}};
    Railwick::RWAnalitycs::Send("Shown", &data);
    Railwick::RWAnalitycs::Send("", &data);
    Railwick::RWAnalitycs::Send("Absent", nullptr);

    const auto events = run.analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    // Three parameters precede the event's own, so the comparison starts at the fourth. The number
    // 3 has become the text "3" on this path; the engine's copy below still equals the typed data.
    const std::vector<kits::AnalyticsParameter> own(events[0].parameters.begin() + 3,
                                                    events[0].parameters.end());
    EXPECT_EQ(own, (std::vector<kits::AnalyticsParameter>{{"Version", "1.2"}, {"Count", "3"}}));
    ASSERT_EQ(run.engineAnalytics.Count(), 1u);
    EXPECT_EQ(run.engineAnalytics.Events()[0].data, data);
}

TEST(SessionCounterTest, CountsOneSessionPerRunAndReportsOnlyTheFirstEver) {
    const auto preferences = std::make_shared<engine::MemoryPreferenceStore>();
    for (int runNumber = 1; runNumber <= 2; ++runNumber) {
        SCOPED_TRACE(runNumber);
        AppRun run(preferences);
        engine::GameObject::Create("Sessions").AddComponent<AdjustSessionTracking>();
        // A second counter in the same run must not count again: the total rises by one per run,
        // reading 2 after the first run and 3 after the second.
        engine::GameObject::Create("SecondCounter").AddComponent<AdjustSessionTracking>();
        run.harness.StepFrames(3);

        EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalSessions"), runNumber + 1);
        const auto events = run.analytics.Events();
        if (runNumber == 1) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].name, "1_GameStart");
            EXPECT_EQ(events[0].Find("Version")->ValueText(), engine::Application::Version());
            EXPECT_EQ(run.engineAnalytics.Count(), 1u);
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

}  // namespace
