/*
 * Follows analytics from the dependency check to the first events. Making the manager asks the kit
 * for a check, whose answer the tests script to come at once, later, from another thread or when
 * released; the start itself then runs on the main thread in a following frame. Until then events
 * wait in a queue, and the start sends them after its own opening event. The tests cover that
 * order, the consent and age gate, failed and repeated starts, the user properties, concurrent
 * senders and the queue's limit.
 */
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "platform/kits/analytics/RecordingAnalyticsServices.h"
#include "platform/kits/analytics/RecordingAttributionKit.h"
#include "services/analytics/AnalyticsEventQueue.h"
#include "services/analytics/FirebaseManager.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::PlayerPrefs;
using kits::RecordingAnalyticsKit;

// Keeps order and duplicates, so comparing the result checks sequence and count at once.
std::vector<std::string> Names(const std::vector<kits::LoggedAnalyticsEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) {
        names.push_back(event.name);
    }
    return names;
}

// Every send that passes the gate, made once.
void SendThroughEveryGatedSend(FirebaseManager& manager) {
    FirebaseManager::SendEvents("Gated");
    // These four go to the engine's sink only; with the start's AppStart they make the five events
    // expected there when the gate is open.
    FirebaseManager::SendUnityAnalitics("Gated");
    FirebaseManager::SendUnityAnalitics("Gated", engine::Vector3{1.0f, 2.0f, 3.0f});
    FirebaseManager::SendUnityAnalitics("Gated", engine::AnalyticsData{{"a", 1}});
    FirebaseManager::SendEngineAnalitics("Gated");
    // This send and the next two reach the analytics kit, the latter two under the names "login"
    // and "join_group".
    manager.SendEvent("Gated", "value", 2.5f);
    manager.EventLogin();
    manager.GroupJoin("Crew");
    // Adds no event, so the closed cases check it through the list of user properties.
    manager.SetUserProperty("Gated", "1");
}

engine::FixedSystemValues DeviceWithIdentifier(std::string identifier) {
    engine::FixedSystemValues values;
    values.deviceUniqueIdentifier = std::move(identifier);
    return values;
}

class AnalyticsStartTest : public ::testing::Test {
protected:
    // Script the dependency check before calling this: the check is already pending when it
    // returns, as tests release a held answer without running a frame in between.
    FirebaseManager& Make() { return MakeAnalyticsManager(); }

    EngineHarness harness;
    // The user id derived from this identifier is expected to be "adcb".
    engine::FixedSystemInfo device{DeviceWithIdentifier("ab-cd")};
    RecordingAnalyticsKit analytics;
    engine::RecordingAnalyticsSink engineAnalytics;
    kits::RecordingAttributionKit attribution;
};

// Each case builds its own harness and recorders instead of using the fixture, so that
// preferences, queue and manager state do not carry over from one case to the next.
TEST(AnalyticsGateTest, ARefusalOrAMinorDropsEveryGatedSendForGoodAndLetsTheUngatedOnesThrough) {
    struct Case {
        const char* name;
        std::optional<int> gdpr, ccpa, age;
        bool open;
    };
    // A stored 1 is a refusal and 0 is not. Age 15 closes the gate and 16 opens it. Nothing stored
    // counts as open.
    const Case cases[] = {
        {"GDPR refused", 1, std::nullopt, std::nullopt, false},
        {"CCPA refused", std::nullopt, 1, std::nullopt, false},
        {"a minor", std::nullopt, std::nullopt, 15, false},
        {"sixteen", 0, 0, 16, true},
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness harness;
        engine::FixedSystemInfo device;
        RecordingAnalyticsKit analytics;
        engine::RecordingAnalyticsSink engineAnalytics;
        kits::RecordingAnalyticsServices services;
        analytics.ScriptDependencyCheck(kits::DependencyStatus::Available,
                                        RecordingAnalyticsKit::Answer::Held);
        for (const auto& [key, value] :
             {std::pair{"GDPR_NonConsent", c.gdpr}, std::pair{"CCPA_NonConsent", c.ccpa},
              std::pair{"PlayerAge", c.age}}) {
            // Writes only the values a case has, since an absent key is itself one of the
            // situations tested. This must happen before the manager is made and started.
            if (value) {
                PlayerPrefs::SetInt(key, *value);
            }
        }
        auto& manager = MakeAnalyticsManager();
        manager.usesRemoteConfig = true;
        // Sent while the check is still held, so in an open case it is queued and comes out right
        // after OnOpenApp.
        FirebaseManager::SendEvents("BeforeTheStart");
        analytics.AnswerHeldChecks();
        harness.StepFrames(1);
        SendThroughEveryGatedSend(manager);
        FirebaseManager::SubscribeNotification("News");

        if (c.open) {
            EXPECT_EQ(Names(analytics.Events()),
                      (std::vector<std::string>{"OnOpenApp", "BeforeTheStart", "Gated", "Gated", "login",
                                                "join_group"}));
            EXPECT_EQ(engineAnalytics.Count(), 5u) << "AppStart and the four engine sends";
            continue;
        }
        EXPECT_EQ(analytics.Count(), 0u);
        EXPECT_EQ(engineAnalytics.Count(), 0u) << "not even AppStart";
        EXPECT_FALSE(FirebaseManager::AnalyticsInitialized());
        EXPECT_TRUE(analytics.UserProperties().empty());
        const std::vector<std::string> ungated{"SetDefaultsAsync", "SubscribeAsync(News)"};
        // The start's remote configuration comes first and the explicit subscription second; both
        // must happen even with the gate closed.
        EXPECT_EQ(services.Calls(), ungated) << "remote configuration and topics are not gated";

        // Consent comes back: the next start sends, but nothing from before.
        PlayerPrefs::DeleteAll();
        // Asks for a new check, which is held again under the same script and so needs its own
        // release and frame.
        manager.InitFirebase();
        analytics.AnswerHeldChecks();
        harness.StepFrames(1);
        // Neither "BeforeTheStart" nor any "Gated" event appears: with the gate closed they were
        // discarded, not saved for a later start.
        EXPECT_EQ(Names(analytics.Events()), std::vector<std::string>{"OnOpenApp"});
    }
}

TEST_F(AnalyticsStartTest, EventsSentBeforeTheStartFollowOpenAppWithTheirOwnStampAndAnEmptyUserId) {
    analytics.ScriptDependencyCheck(kits::DependencyStatus::Available, RecordingAnalyticsKit::Answer::Held);
    Make();
    const std::vector<kits::AnalyticsParameter> price{{"Price", "10"}};
    FirebaseManager::SendEvents("ItemBrought", price);
    // Separates sending from starting: the event is sent at 13:05 and the start runs at 13:10, so
    // the expected 13:05 stamp shows that parameters are fixed at the time of sending.
    harness.Clock().Advance(sys::TimeSpan::FromMinutes(5.0));
    EXPECT_EQ(analytics.Count(), 0u) << "queued until the start";

    analytics.AnswerHeldChecks();
    EXPECT_EQ(analytics.Count(), 0u) << "the start runs on the main thread, in the next frame";
    harness.StepFrames(1);

    const auto events = analytics.Events();
    ASSERT_EQ(Names(events), (std::vector<std::string>{"OnOpenApp", "ItemBrought"}));
    EXPECT_EQ(events[1].Find("timeStamp")->ValueText(), "2026-12-18 13:05:00.0000000");
    // The user id is set by the start, so an event composed earlier carries an empty one, while
    // OnOpenApp already has "adcb".
    EXPECT_EQ(events[1].Find("userID")->ValueText(), "");
    EXPECT_EQ(events[1].Find("Price")->ValueText(), "10");
    EXPECT_EQ(events[0].Find("userID")->ValueText(), "adcb");
    EXPECT_EQ(FirebaseManager::UserID(), "adcb");
    EXPECT_EQ(analytics.UserId(), "adcb");
}

TEST_F(AnalyticsStartTest, ASecondStartSendsOpenAppAndTheQueueAgain) {
    analytics.ScriptDependencyCheck(kits::DependencyStatus::Available, RecordingAnalyticsKit::Answer::Held);
    auto& manager = Make();
    FirebaseManager::SendEvents("Early");
    analytics.AnswerHeldChecks();
    harness.StepFrames(1);

    manager.InitFirebase();
    analytics.AnswerHeldChecks();
    harness.StepFrames(1);

    // The start replays the queue without emptying it, so "Early" goes out once per start.
    EXPECT_EQ(Names(analytics.Events()),
              (std::vector<std::string>{"OnOpenApp", "Early", "OnOpenApp", "Early"}));
}

TEST_F(AnalyticsStartTest, AFailedCheckLogsOnceAndStartsNothingUntilALaterStartDelivers) {
    engine::LogCapture log;
    analytics.ScriptDependencyCheck(kits::DependencyStatus::UnavailableUpdating);
    auto& manager = Make();
    FirebaseManager::SendEvents("Early");
    // Two frames show that the failure is logged once and not again in each frame.
    harness.StepFrames(2);

    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "UnavailableUpdating"));
    EXPECT_EQ(manager.dependencyStatus, kits::DependencyStatus::UnavailableUpdating);
    EXPECT_FALSE(FirebaseManager::AnalyticsInitialized());
    EXPECT_EQ(analytics.Count(), 0u);

    // The event queued before the failed check must survive it and go out with this later start.
    analytics.ScriptDependencyCheck(kits::DependencyStatus::Available,
                                    RecordingAnalyticsKit::Answer::AfterFrames, 3);
    manager.InitFirebase();
    // The third frame only brings the answer; the start it posts runs in the fourth.
    harness.StepFrames(3);
    EXPECT_EQ(analytics.Count(), 0u) << "three frames later, then one more for the main thread";
    harness.StepFrames(1);
    EXPECT_EQ(Names(analytics.Events()), (std::vector<std::string>{"OnOpenApp", "Early"}));
}

TEST_F(AnalyticsStartTest, TheStartSetsTheUserPropertiesAndTheSessionTimeOut) {
    harness.Clock().SetUtcOffsets(sys::TimeSpan(6, 45, 0), sys::TimeSpan(5, 45, 0));
    Make();
    harness.StepFrames(1);

    const auto calls = analytics.Calls();
    // Skips the one call recorded before the start and takes the eight at indices 1 to 8. Their
    // order is checked because the user id, the properties and the session time-out must be in
    // place before the first event is logged.
    const std::vector<std::string> start(calls.begin() + 1, calls.begin() + 9);
    EXPECT_EQ(start, (std::vector<std::string>{
                         "SetAnalyticsCollectionEnabled(true)",
                         "SetUserProperty(sign_up_method, Google)",
                         "SetUserId(adcb)",
                         "SetUserProperty(engineUserId, " + engine::Analytics::UserId() + ")",
                         "SetUserProperty(userTimeZone, 05:45:00)",
                         "SetUserProperty(Language, en)",
                         "SetSessionTimeoutDuration(00:30:00)",
                         "LogEvent(OnOpenApp)",
                     }));
}

TEST_F(AnalyticsStartTest, TheTimeZoneIsTheBaseOffset) {
    struct Case {
        sys::TimeSpan current, base;
        const char* text;
    };
    // The pairs are the current offset and the base offset. A zone at +2 with base +1 must report
    // "01:00:00", and a negative base keeps its sign.
    for (const Case& c : {Case{sys::TimeSpan(2, 0, 0), sys::TimeSpan(1, 0, 0), "01:00:00"},
                          Case{sys::TimeSpan(-4, 0, 0), sys::TimeSpan(-5, 0, 0), "-05:00:00"},
                          Case{sys::TimeSpan(5, 45, 0), sys::TimeSpan(5, 45, 0), "05:45:00"}}) {
        harness.Clock().SetUtcOffsets(c.current, c.base);
        // Without this, the property left by the previous round could satisfy the search below.
        analytics.Clear();
        Make();
        harness.StepFrames(1);
        bool found = false;
        for (const auto& [name, value] : analytics.UserProperties()) {
            if (name == "userTimeZone") {
                EXPECT_EQ(value, c.text);
                found = true;
            }
        }
        // If the property were never set, the loop would compare nothing and pass, so its presence
        // is checked separately.
        EXPECT_TRUE(found) << c.text;
    }
}

TEST_F(AnalyticsStartTest, ThreadsSendingDuringTheStartLoseAndDuplicateNothing) {
    analytics.ScriptDependencyCheck(kits::DependencyStatus::Available,
                                    RecordingAnalyticsKit::Answer::FromAnotherThread);
    Make();
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                // Gives each event a number of its own from 0 to 799: thread 2 with i = 5 sends
                // 405.
                const std::vector<kits::AnalyticsParameter> id{{"id", t * kEach + i}};
                FirebaseManager::SendEvents("Tap", id);
            }
        });
    }
    // After this the answer has been given, so the loop below only needs frames to run the start.
    // The senders are still running meanwhile, which lets some events take the queue and others
    // the direct way.
    analytics.JoinAnswerThreads();
    while (!FirebaseManager::AnalyticsInitialized()) {
        harness.StepFrames(1);
    }
    // No frame runs after the joins, so events sent once the start is done must have reached the
    // kit by the time their send returned.
    for (std::thread& sender : senders) {
        sender.join();
    }

    std::vector<int> seen(kThreads * kEach, 0);
    for (const auto& event : analytics.Events()) {
        if (event.name == "Tap") {
            ++seen.at(static_cast<std::size_t>(std::get<std::int64_t>(event.Find("id")->GetValue())));
        }
    }
    for (std::size_t id = 0; id < seen.size(); ++id) {
        // 0 would mean the event was lost in the change from queue to direct sending, 2 that it
        // went both ways.
        ASSERT_EQ(seen[id], 1) << "event " << id;
    }
}

TEST_F(AnalyticsStartTest, AKitThatNeverStartsKeepsTheFirstTenThousandAndWarnsOnce) {
    analytics.ScriptDependencyCheck(kits::DependencyStatus::Available, RecordingAnalyticsKit::Answer::Held);
    Make();
    engine::LogCapture log;
    // Goes five events past the limit; the distinct names show that the newest are discarded and
    // the oldest kept, with one warning for all five.
    for (std::size_t i = 0; i < AnalyticsEventQueue::kMaxEvents + 5; ++i) {
        FirebaseManager::SendEvents(i < AnalyticsEventQueue::kMaxEvents ? "Kept" : "Dropped");
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);

    analytics.AnswerHeldChecks();
    harness.StepFrames(1);
    const auto events = analytics.Events();
    // The one extra event is the start's OnOpenApp.
    EXPECT_EQ(events.size(), AnalyticsEventQueue::kMaxEvents + 1);
    EXPECT_EQ(events.back().name, "Kept");
}

}  // namespace
