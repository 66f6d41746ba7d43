/*
 * Covers what the analytics manager does with things that arrive from outside: changes of the
 * player's database record, results of messaging tasks and push messages. A change is pushed
 * through the recording services, one frame lets the main thread take it, and the test then looks
 * at the stored preferences, the user properties or the log. Further tests check which record keys
 * may be stored, that handlers go away with the manager, and how its log text is shortened.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "platform/kits/analytics/RecordingAnalyticsServices.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/RemoteRecordKeys.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::PlayerPrefs;

// The identifier fixes the record's path: "dev-1" is watched as "Users/dev-1".
engine::FixedSystemValues Device() {
    engine::FixedSystemValues values;
    values.deviceUniqueIdentifier = "dev-1";
    return values;
}

// The player's database record, watched once the analytics services start.
class AnalyticsRecordTest : public ::testing::Test {
protected:
    // The two flags are set between making the manager and the first frame, because the start in
    // that frame is what begins the watch and the messaging tasks. The final clear drops the user
    // properties set by the start, so the tests can compare the complete list with only what the
    // record added.
    AnalyticsRecordTest() {
        FirebaseManager& manager = MakeAnalyticsManager();
        manager.usesDatabase = true;
        manager.usesMessaging = true;
        harness.StepFrames(1);
        analytics.Clear();
    }

    // What a change of the record leaves, once the main thread has taken it.
    void Push(const kits::DatabaseValueChange& change) {
        // Fails when nothing watches this path. An ASSERT here leaves only the helper, not the
        // test that called it.
        ASSERT_TRUE(services.PushDatabaseChange("Users/dev-1", change));
        harness.StepFrames(1);
    }
    void Push(const std::string& json) { Push(kits::DatabaseValueChange{std::nullopt, json}); }

    // Member order matters: the harness, the device and both recorders exist before the
    // constructor body makes the manager.
    EngineHarness harness;
    engine::FixedSystemInfo device{Device()};
    kits::RecordingAnalyticsKit analytics;
    kits::RecordingAnalyticsServices services;
};

TEST_F(AnalyticsRecordTest, ANewKeyIsStoredAndSetOnceAndNothingElseOfTheRecordWrites) {
    // Only entries under "Firebase" count. "Segment" is both stored and set as a user property,
    // while "Ignored" sits under another branch and leaves no trace.
    Push(R"({"Firebase":{"Segment":"B"},"Other":{"Ignored":"1"}})");
    EXPECT_EQ(PlayerPrefs::GetString("Segment"), "B");
    EXPECT_FALSE(PlayerPrefs::HasKey("Ignored"));
    using Property = std::pair<std::string, std::string>;
    EXPECT_EQ(analytics.UserProperties(), (std::vector<Property>{{"Segment", "B"}}));

    engine::LogCapture log;
    // Five pushes that must change nothing: the same value again, a blank value, a key under
    // another branch, an error and a change with neither error nor value.
    Push(R"({"Firebase":{"Segment":"B"}})");
    Push(R"({"Firebase":{"Blank":" "}})");
    Push(R"({"Other":{"Segment":"C"}})");
    Push(kits::DatabaseValueChange{std::string("Permission denied"), std::nullopt});
    Push(kits::DatabaseValueChange{});
    EXPECT_EQ(analytics.UserProperties().size(), 1u) << "nothing more was set";
    EXPECT_FALSE(PlayerPrefs::HasKey("Blank")) << "\" \" is what an absent key reads as";
    EXPECT_EQ(PlayerPrefs::GetString("Segment"), "B");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Permission denied"));
}

TEST_F(AnalyticsRecordTest, ARecordCannotWriteTheSystemsOwnKeys) {
    engine::LogCapture log;
    // Stored beforehand to show that a refused key keeps its old value: the record's "30" must not
    // replace 12.
    PlayerPrefs::SetInt("PlayerAge", 12);
    Push(R"({"Firebase":{"PlayerAge":"30","CodesUsed":"A,","RateManager_DontShow":"1","Bad key!":"x",)"
         R"("Fine_1":"ok"}})");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge"), 12);
    EXPECT_FALSE(PlayerPrefs::HasKey("CodesUsed"));
    EXPECT_FALSE(PlayerPrefs::HasKey("RateManager_DontShow"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Bad key!"));
    EXPECT_EQ(PlayerPrefs::GetString("Fine_1"), "ok");
    // One warning for each refused key: PlayerAge, CodesUsed, RateManager_DontShow and "Bad key!".
    // Fine_1 is stored without one.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
}

// Key families are represented by a sample, such as "SavedTime_Key_3" or "Deals_Item_2", so they
// have to be refused by pattern and not just by exact name. A preference key newly used by the
// system belongs in this list as well as in the refusal rule, or a remote record could overwrite
// it.
TEST(RemoteRecordKeysTest, EveryKeyTheSystemKeepsIsRefused) {
    // The keys and key families the system writes to the preference store.
    for (const char* key : {"CollectionN",
                            "Collection",
                            "OldCollection",
                            "GDPR_NonConsent",
                            "CCPA_NonConsent",
                            "GDPROut",
                            "CCPAOut",
                            "PlayerAge",
                            "UserType",
                            "HasShowngGDPR",
                            "ApplicationQuitPause",
                            "tutorialTracking",
                            "TotalSessions",
                            "QA_MENU",
                            "CEMS",
                            "dUIToServer",
                            "SnapShotDateTime",
                            "SnapShotRealTime",
                            "SnapShotOriginal",
                            "SnapShotRestores",
                            "USER_AGE",
                            "HasiOS14PopupSent",
                            "AppTrackingAskAgain",
                            "MUSIC",
                            "SFX",
                            "Lexmere.SelectedLanguage",
                            "currentLanguage",
                            "SAVED_LANGUAGE",
                            "NotifcationsRegistered",
                            "NOTIFLOCK",
                            "ADID",
                            "currentEarnedCurrencyBalance",
                            "PremiumUser",
                            "FirstPurchase",
                            "VellopSpecialDeal",
                            "ShowSpecialDealNotificationBadge",
                            "ZENI_CROSS_PROMOTION_JSON_STRING",
                            "ZENI_CROSS_PROMOTION_LAST_UPDATED",
                            "WebLink",
                            "ImgIntersitial",
                            "SOCIAL_SHARE_ENABLED",
                            "CodesUsed",
                            "IAP_GrantedTransactions",
                            "IAP_PendingTransactions",
                            "RandomBlock_seed",
                            "SavedTime_Key_3",
                            "SavedDateKey_3",
                            "StoreReload_Deals",
                            "Deals_Item_2",
                            "Total_Time_Spent_Looking_Shop",
                            "RateManager_PromptLastShown",
                            "Triggered_3645",
                            "Finished_3645"}) {
        EXPECT_FALSE(RemoteRecordKeys::MayStore(key)) << key;
    }
    EXPECT_TRUE(RemoteRecordKeys::MayStore("Segment"));
    // The length limit is 40 characters: 41 is refused, exactly 40 passes, and the empty key is
    // refused too.
    EXPECT_FALSE(RemoteRecordKeys::MayStore(std::string(41, 'a')));
    EXPECT_TRUE(RemoteRecordKeys::MayStore(std::string(40, 'a')));
    EXPECT_FALSE(RemoteRecordKeys::MayStore(""));
}

TEST_F(AnalyticsRecordTest, MessagingLogsItsTasksAndMessagesOnTheMainThread) {
    engine::LogCapture log;
    auto tasks = services.Tasks();
    ASSERT_EQ(tasks.size(), 2u) << "the topic and the permission";
    tasks[0].Complete();
    // A fault with two messages produces three log lines: the heading and each message. They are
    // ordinary log entries, not errors.
    tasks[1].Fault({"no network", "timed out"});
    FirebaseManager::UnsubscribeNotification("TestTopic");
    // Unsubscribing has just added its own task, so the list is fetched again and the newest entry
    // is the one to cancel.
    services.Tasks().back().Cancel();
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "SubscribeAsync"))
        << "not before the main thread's frame";
    // A single frame must deliver the results of all three tasks, in whichever way they ended.
    harness.StepFrames(1);

    for (const char* line : {"SubscribeAsync completed", "RequestPermissionAsync encounted an error.",
                             "no network", "timed out", "UnsubscribeAsync canceled."}) {
        EXPECT_TRUE(log.Contains(engine::LogType::Log, line)) << line;
    }
    kits::PushMessage message;
    message.notification = kits::PushMessage::Notification{"Hello", "World", std::string("news")};
    message.from = "sender";
    services.DeliverMessage(message);
    harness.StepFrames(1);
    for (const char* line : {"Received a new message", "title: Hello", "body: World",
                             "android channel_id: news", "from: sender"}) {
        EXPECT_TRUE(log.Contains(engine::LogType::Log, line)) << line;
    }
}

// No frame runs between the destruction and the checks, so the handlers have to be removed during
// the destroy call itself. Otherwise the services could still call into a manager that is gone.
TEST_F(AnalyticsRecordTest, HandlersAreRemovedWithTheManager) {
    EXPECT_TRUE(services.WatchesDatabase("Users/dev-1"));
    EXPECT_TRUE(services.HasMessageHandler());
    engine::DestroyImmediate(FirebaseManager::Instance()->GetGameObject());
    EXPECT_FALSE(services.WatchesDatabase("Users/dev-1"));
    EXPECT_FALSE(services.HasMessageHandler());
}

TEST_F(AnalyticsRecordTest, TheDebugLogDropsWholeLeadingLines) {
    FirebaseManager& manager = *FirebaseManager::Instance();
    // Removes what the fixture's start may have logged, so the lengths below are exact.
    manager.logText.clear();
    // One line that is too long by itself is dropped whole, leaving an empty text and not a
    // cut-off tail.
    manager.DebugLog(std::string(20'000, 'x'));
    EXPECT_EQ(manager.logText, "");

    manager.DebugLog(std::string(10'000, 'a'));
    // Together the two lines take 20,002 characters with their line breaks, which is too many. The
    // older line goes entirely and 10,001 characters remain.
    manager.DebugLog(std::string(10'000, 'b'));
    EXPECT_EQ(manager.logText, std::string(10'000, 'b') + "\n");
}

}  // namespace
