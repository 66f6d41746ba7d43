/*
 * Checks what the manager sends once analytics has started: which parameters an event carries and
 * in what order, how it is logged, and what goes to the engine's sink instead of the kit. The
 * fixture completes the start and clears both recorders, so each test sees only its own sends.
 * Times come from the harness clock, which begins at 13:05 and moves only when a test advances it
 * or runs frames.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "services/analytics/FirebaseManager.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/support/EngineHarness.h"

namespace {

using kits::AnalyticsParameter;
using Quillmoss::VoveVuzuruzad::SaveManager;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

// The game's own catalogue, where "System:Level" is declared. The analytics have started, on a device
// without an identifier, so the user id stays empty.
class FirebaseManagerTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the start finds the device and both
    // recorders in place. Clearing afterwards removes the start's own events, which the exact
    // counts below depend on.
    FirebaseManagerTest() {
        manager = &StartAnalytics(harness);
        analytics.Clear();
        engineAnalytics.Clear();
    }

    EngineHarness harness;
    engine::FixedSystemInfo device;
    kits::RecordingAnalyticsKit analytics;
    engine::RecordingAnalyticsSink engineAnalytics;
    // Set from the reference that StartAnalytics returns; the fixture does not delete it.
    FirebaseManager* manager = nullptr;
};

TEST_F(FirebaseManagerTest, EventsCarryTheCommonParametersBeforeTheCallersOwn) {
    // The level is saved as the number 7 but travels as the text "7", whereas the caller's integer
    // 4 and fraction 1.5 keep their types.
    SaveManager::SetPersistentVariable<int>(DeclaredVariables::Level.id, 7);
    const std::vector<AnalyticsParameter> parameters{
        {"complete", "true"}, {"stepTutorial", std::int64_t{4}}, {"loadingTime", 1.5}};

    FirebaseManager::SendEvents("FTUE", parameters);

    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "FTUE");
    const std::vector<AnalyticsParameter> expected{{"timeStamp", "2026-12-18 13:05:00.0000000"},
                                                   {"Level", "7"},
                                                   {"userID", ""},
                                                   {"complete", "true"},
                                                   {"stepTutorial", std::int64_t{4}},
                                                   {"loadingTime", 1.5}};
    // Compares the complete list, so the common parameters have to come first and in this order:
    // time, level, user id.
    EXPECT_EQ(events[0].parameters, expected);
}

TEST_F(FirebaseManagerTest, AnEventWithoutParametersCarriesTheCommonOnes) {
    FirebaseManager::SendEvents("OnOpenApp");

    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    // Just the time, level and user id, with no placeholder for the missing parameters.
    ASSERT_EQ(events[0].parameters.size(), 3u);
    EXPECT_EQ(events[0].Find("Level")->ValueText(), "0") << "the catalogue's default level";
}

TEST_F(FirebaseManagerTest, EachSendIsLoggedWithItsParametersAsJson) {
    engine::LogCapture log;
    FirebaseManager::SendEvents("ItemBrought",
                                std::vector<AnalyticsParameter>{{"Price", "10"}, {"Count", 2}});

    // Text values are quoted and numbers are not: the price "10" stays a string and the count
    // appears as a bare 2. The level is quoted because it is sent as text.
    EXPECT_TRUE(log.Contains(
        engine::LogType::Log,
        R"(Analytic: ItemBrought Data: [{"name":"timeStamp","value":"2026-12-18 13:05:00.0000000"},)"
        R"({"name":"Level","value":"0"},{"name":"userID","value":""},)"
        R"({"name":"Price","value":"10"},{"name":"Count","value":2}])"));
}

// Sends the same three shapes, by name alone, with a position and with data, first under the older
// method name and then under the newer one, so both must keep producing identical events.
TEST_F(FirebaseManagerTest, EngineAnalyticsGoesOutUnderBothNames) {
    const engine::AnalyticsData data{{"IdStore", 3}, {"StoreName", "Seats"}};
    FirebaseManager::SendUnityAnalitics("AppStart");
    FirebaseManager::SendUnityAnalitics("Tapped", engine::Vector3{1.0f, 2.0f, 3.0f});
    FirebaseManager::SendUnityAnalitics("Total_Items", data);
    FirebaseManager::SendEngineAnalitics("AppStart");
    FirebaseManager::SendEngineAnalitics("Tapped", engine::Vector3{1.0f, 2.0f, 3.0f});
    FirebaseManager::SendEngineAnalitics("Total_Items", data);

    const auto events = engineAnalytics.Events();
    ASSERT_EQ(events.size(), 6u);
    for (std::size_t first = 0; first < 3; ++first) {
        const auto& underOldName = events[first];
        // The second group starts three events later, so event 0 is paired with 3, 1 with 4 and 2
        // with 5.
        const auto& underNewName = events[first + 3];
        EXPECT_EQ(underOldName.name, underNewName.name);
        EXPECT_EQ(underOldName.data, underNewName.data);
        EXPECT_EQ(underOldName.position, underNewName.position);
    }
    EXPECT_TRUE(events[0].data.Empty());
    EXPECT_EQ(events[1].position, (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(events[2].data, data);
    EXPECT_EQ(analytics.Count(), 0u) << "the engine's analytics is not the analytics kit";
}

TEST_F(FirebaseManagerTest, AppStartReportsTheLoadingTimeAndTheTimeSinceTheLastSessionInSeconds) {
    // One hour before the clock's 13:05. With the 2.5 seconds added below, the time since the last
    // session is 3600 + 2.5 = 3602.5 seconds, while the loading time is 2.5.
    engine::PlayerPrefs::SetString("ApplicationQuitPause", "2026-12-18 12:05:00.0000000");
    harness.Clock().Advance(sys::TimeSpan::FromSeconds(2.5));
    manager->AppStartEvent();
    // Without a stored quit time the current time stands in for it, so the second event reports 0
    // seconds instead of failing or giving a huge span.
    engine::PlayerPrefs::DeleteKey("ApplicationQuitPause");
    manager->AppStartEvent();

    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "appStart");
    EXPECT_EQ(events[0].Find("loadingTime")->GetValue(), AnalyticsParameter::Value{2.5});
    EXPECT_EQ(events[0].Find("time_since_last_session")->GetValue(), AnalyticsParameter::Value{3602.5});
    EXPECT_EQ(events[1].Find("time_since_last_session")->GetValue(), AnalyticsParameter::Value{0.0})
        << "no earlier session: now";
}

}  // namespace
