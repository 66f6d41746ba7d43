/*
 * Checks the desktop notifications kit, which keeps its channels and schedule in a file in the
 * data folder, and the facade that passes calls to whichever kit the run has. A channel has to be
 * registered before a notification can be sent on it; a sent one waits in the schedule until
 * DeliverDue finds its time passed. Building another kit over the same folder stands for the next
 * run of the app. The final test makes the same calls with no engine at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/kits/notifications/DesktopNotificationsKit.h"
#include "platform/kits/notifications/LocalNotifications.h"
#include "platform/kits/notifications/RecordingNotificationsKit.h"
#include "platform/sys/Files.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using kits::DesktopNotificationsKit;
using kits::LocalNotification;
using kits::LocalNotifications;
using kits::NotificationChannel;
using ::testing::SizeIs;

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // With the clock detached from the frames, time moves only when a test advances it. That is
    // what lets fire times be compared to the exact tick.
    DesktopNotificationsTest() { harness.SetClockFollowsFrames(false); }

    // Leaves the colour and the repeat interval at their defaults; tests rely on the first and set
    // the second themselves where they need it.
    [[nodiscard]] LocalNotification InAnHour(std::string title) const {
        LocalNotification notification;
        notification.title = std::move(title);
        notification.text = "Your train arrived";
        notification.smallIcon = "notifications_box";
        notification.fireTime = sys::DateTime::Now().AddHours(1);
        return notification;
    }

    EngineHarness harness;
};

TEST_F(DesktopNotificationsTest, KeepsChannelsAndNotificationsInTheDataFolderAcrossRuns) {
    {
        // This kit is gone at the end of the block, so what the next one lists can only have come
        // from the file.
        DesktopNotificationsKit kit(harness.DataPath());
        kit.RegisterChannel({"train_notify", "Train", "Arrivals"});
        const LogCapture log;
        // A refused notification returns -1 and uses up no id: the accepted one that follows still
        // gets 1.
        EXPECT_EQ(kit.SendNotification(InAnHour("Unknown"), "reward_notify"), -1);
        EXPECT_TRUE(log.Contains(LogType::Error, "the channel 'reward_notify' is not registered"));
        EXPECT_EQ(kit.SendNotification(InAnHour("Arrival"), "train_notify"), 1);
    }
    DesktopNotificationsKit next(harness.DataPath());
    EXPECT_THAT(next.Channels(),
                ::testing::ElementsAre(NotificationChannel{"train_notify", "Train", "Arrivals"}));
    ASSERT_THAT(next.ScheduledNotifications(), SizeIs(1));
    const auto& kept = next.ScheduledNotifications().front();
    EXPECT_EQ(kept.title, "Arrival");
    EXPECT_EQ(kept.color, "FFFFFFFF");
    // Fire times are given in local time and kept as UTC ticks, hence the comparison with UtcNow.
    EXPECT_EQ(kept.fireTimeUtcTicks, sys::DateTime::UtcNow().AddHours(1).Ticks());
    EXPECT_EQ(next.SendNotification(InAnHour("Second"), "train_notify"), 2) << "ids go on across runs";

    next.CancelAllNotifications();
    // A third kit reads the file while `next` is still alive, so the cancellation must have been
    // written by the call itself and not when the kit goes away.
    EXPECT_THAT(DesktopNotificationsKit(harness.DataPath()).ScheduledNotifications(), SizeIs(0));
}

TEST_F(DesktopNotificationsTest, ANotificationThatComesDueIsLoggedOnceAndARepeatingOneMovesOn) {
    DesktopNotificationsKit kit(harness.DataPath());
    kit.RegisterChannel({"train_notify", "", ""});
    kit.RegisterChannel({"daily_notify", "", ""});
    kit.SendNotification(InAnHour("Arrival"), "train_notify");
    LocalNotification daily = InAnHour("Come back");
    daily.repeatInterval = sys::TimeSpan::FromDays(1);
    kit.SendNotification(daily, "daily_notify");

    // Capturing starts after the channels and notifications are set up, so the counts below cover
    // only deliveries.
    const LogCapture log;
    harness.Clock().Advance(sys::TimeSpan::FromMinutes(59));
    kit.DeliverDue();
    EXPECT_EQ(log.Count(LogType::Log), 0);

    // The clock now stands 3 days and 59 minutes after the start. The daily one was due at 1 hour,
    // 1 day 1 hour and 2 days 1 hour; these collapse into one log line, and it moves on to 3 days
    // 1 hour, a minute ahead.
    harness.Clock().Advance(sys::TimeSpan::FromDays(3));  // the daily one passed three of its times unseen
    kit.DeliverDue();
    // The second call finds nothing due: the single notification has left the schedule and the
    // daily one lies in the future, so the count stays at two.
    kit.DeliverDue();
    EXPECT_TRUE(log.Contains(LogType::Log, "Notification on 'train_notify': Arrival - Your train arrived"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Notification on 'daily_notify': Come back"));
    EXPECT_EQ(log.Count(LogType::Log), 2);
    ASSERT_THAT(kit.ScheduledNotifications(), SizeIs(1));
    EXPECT_EQ(kit.ScheduledNotifications().front().fireTimeUtcTicks,
              daily.fireTime.ToUniversalTime().AddDays(3).Ticks());
}

TEST_F(DesktopNotificationsTest, AFileThatCannotBeReadIsMovedAsideAndTheKitStartsEmpty) {
    const auto file = harness.DataPath() / DesktopNotificationsKit::kFileName;
    ASSERT_TRUE(sys::Files::WriteAllText(file, "{\"scheduled\": [ broken"));
    const LogCapture log;
    DesktopNotificationsKit kit(harness.DataPath());
    EXPECT_THAT(kit.ScheduledNotifications(), SizeIs(0));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot be read"));
    // The name of the file set aside ends in a part that varies, so it is matched by pattern.
    EXPECT_THAT(sys::Files::GetFiles(harness.DataPath(), "LocalNotifications.json.corrupt-*"), SizeIs(1));
}

TEST_F(DesktopNotificationsTest, TheFacadeReachesTheRunsKit) {
    {
        // Takes over from the desktop kit for as long as it lives, without being handed to the
        // facade. The end of the block gives the calls back to the default kit.
        kits::RecordingNotificationsKit recorded;
        LocalNotifications::RegisterChannel({"daily_notify", "Daily", ""});
        EXPECT_EQ(LocalNotifications::SendNotification(InAnHour("Hello"), "daily_notify"), 1);
        LocalNotifications::CancelAllNotifications();
        EXPECT_THAT(recorded.Channels(), SizeIs(1));
        ASSERT_THAT(recorded.SentNotifications(), SizeIs(1));
        EXPECT_EQ(recorded.SentNotifications().front().channelId, "daily_notify");
        EXPECT_EQ(recorded.SentNotifications().front().notification.title, "Hello");
        EXPECT_EQ(recorded.CancelAllCount(), 1);
    }
    // Without one installed, the desktop's keeps them in the run's data folder.
    LocalNotifications::RegisterChannel({"train_notify", "", ""});
    EXPECT_EQ(LocalNotifications::SendNotification(InAnHour("Arrival"), "train_notify"), 1);
    EXPECT_TRUE(sys::Files::Exists(harness.DataPath() / DesktopNotificationsKit::kFileName));
}

// A plain TEST without the fixture, because the fixture's harness would start an engine. Sending
// then answers -1, the same value as for an unregistered channel.
TEST(LocalNotificationsTest, WithNoEngineRunningCallsGoNowhere) {
    LocalNotifications::RegisterChannel({"daily_notify", "", ""});
    EXPECT_EQ(LocalNotifications::SendNotification({}, "daily_notify"), -1);
    LocalNotifications::CancelAllNotifications();
    EXPECT_EQ(LocalNotifications::InstalledKit(), nullptr);
}

}  // namespace
