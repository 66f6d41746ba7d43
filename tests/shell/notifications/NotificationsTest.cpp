/*
 * Runs the notification manager and its on/off switch against a recording kit, so the tests read
 * back what was sent instead of waiting for a device. A request goes through CreateNotification,
 * which sends or drops it according to two stored preferences and its fire time. The switch meets
 * the manager through one of those preferences: it stores the player's choice there, and later
 * requests obey it. The base fixture supplies the engine, the kit and a manager registered with
 * the locator; the derived one adds a switch with its two status objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/controls/Toggle.h"
#include "platform/kits/notifications/RecordingNotificationsKit.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/TimeSpan.h"
#include "shell/locator/Zeni.h"
#include "shell/notifications/NotificationManager.h"
#include "shell/notifications/ToggleNotifications.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;

class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() {
        auto& zeni = GameObject::Create("Zeni").AddComponent<Zeni>();
        manager = &GameObject::Create("NotificationManager").AddComponent<NotificationManager>();
        zeni.notificationManager = manager;
    }

    [[nodiscard]] static sys::DateTime Now() { return sys::DateTime::Now(); }

    // Declared first, so the harness is built before the kit and destroyed after it. The
    // constructor body, which creates game objects, runs once all three members are initialised.
    EngineHarness harness;
    kits::RecordingNotificationsKit kit;
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationsTest, TheLocatorHandsOutItsNotificationManager) {
    EXPECT_EQ(Zeni::Notifications(), manager);
}

TEST_F(NotificationsTest, ALockedSwitchedOffOrPastRequestSendsNothing) {
    struct Case {
        const char* what;
        int lock;
        int registered;
        double secondsAhead;
    };
    // Each row spoils one condition and keeps the other two good, so a failure points at one rule.
    // The first is unlocked and switched on but one second late; the other two lie an hour ahead.
    const std::vector<Case> cases = {
        {"one second in the past", 0, 1, -1.0},
        {"NOTIFLOCK 1", 1, 1, 3600.0},
        {"switched off", 0, 0, 3600.0},
    };
    for (const Case& test : cases) {
        // Both preferences are written on every pass, so no row inherits a value from the one
        // before. The kit is shared by the rows, so a request sent by one would also fail those
        // after it.
        PlayerPrefs::SetInt("NOTIFLOCK", test.lock);
        PlayerPrefs::SetInt("NotifcationsRegistered", test.registered);
        const LogCapture log;
        manager->CreateNotification(Now().AddSeconds(test.secondsAhead), "Hello", "Title", "train_notify",
                                    "");
        EXPECT_TRUE(kit.SentNotifications().empty()) << test.what;
        EXPECT_FALSE(log.Contains(LogType::Log, "Notification Registered")) << test.what;
    }
}

TEST_F(NotificationsTest, ARequestIsSentWithTheDefaultsAndOnlyTheDailyChannelRepeats) {
    // Kept in a variable because the fire time is compared for exact equality below; a second
    // reading of the clock need not match.
    const sys::DateTime fire = Now().AddHours(2);
    const LogCapture log;
    manager->CreateNotification(fire, "", "Come back!", "daily_notify", "ding");
    manager->CreateNotification(fire, "Your train arrived", "Train", "train_notify", "");
    EXPECT_EQ(log.Count(LogType::Log), 2);
    EXPECT_TRUE(log.Contains(LogType::Log, "Notification Registered"));

    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(kit.SentNotifications().size(), 2u);
    const auto& daily = kit.SentNotifications()[0];
    EXPECT_EQ(daily.channelId, "daily_notify");
    EXPECT_EQ(daily.notification.title, "Come back!");
    // The request passed an empty text, so this default takes its place; the second request's own
    // text comes through unchanged.
    EXPECT_EQ(daily.notification.text, "ti tiri tiri ti ri... umh!");
    EXPECT_EQ(daily.notification.smallIcon, "notifications_box");
    EXPECT_EQ(daily.notification.color, engine::Color::white);
    EXPECT_EQ(daily.notification.fireTime, fire);
    // The manager is given no interval, so the repeat follows from the channel id: one day for
    // daily_notify, no value at all for train_notify.
    EXPECT_EQ(daily.notification.repeatInterval, sys::TimeSpan::FromDays(1));

    const auto& train = kit.SentNotifications()[1];
    EXPECT_EQ(train.notification.text, "Your train arrived");
    EXPECT_FALSE(train.notification.repeatInterval.has_value());
}

TEST_F(NotificationsTest, TheSecondsFormFiresThatLongAfterTheDevicesNow) {
    manager->CreateNotification(60, "Soon", "Title", "reward_notify", "");
    ASSERT_EQ(kit.SentNotifications().size(), 1u);
    // An exact comparison, which holds because no frame is stepped between the request and this
    // reading of the clock.
    EXPECT_EQ(kit.SentNotifications()[0].notification.fireTime, Now().AddSeconds(60));
}

TEST_F(NotificationsTest, CancellingCancelsEverythingScheduledAndSaysSo) {
    const LogCapture log;
    manager->CreateNotification(60, "Soon", "Title", "reward_notify", "");
    manager->CancelNotifications();
    EXPECT_EQ(kit.CancelAllCount(), 1);
    EXPECT_TRUE(log.Contains(LogType::Log, "Cancel Notifications"));
}

class ToggleNotificationsTest : public NotificationsTest {
protected:
    // Builds the switch with its toggle on the same object. The construction scope stays open
    // until the return, so the status objects are assigned before it closes. Without status the
    // two objects still exist for the test to use, but the control is not told of them.
    ToggleNotifications& MakeSwitch(bool withStatus = true) {
        const engine::ConstructionScope scope;
        auto& object = GameObject::Create("NotificationsToggle");
        toggle = &object.AddComponent<engine::Toggle>();
        auto& control = object.AddComponent<ToggleNotifications>();
        on = &GameObject::Create("On");
        off = &GameObject::Create("Off");
        if (withStatus) {
            control.statusOn = on;
            control.statusOff = off;
        }
        return control;
    }

    engine::Toggle* toggle = nullptr;
    GameObject* on = nullptr;
    GameObject* off = nullptr;
};

TEST_F(ToggleNotificationsTest, SwitchingOffIsLoggedStoredShownAndStopsNewReminders) {
    MakeSwitch();
    EXPECT_TRUE(toggle->IsOn()) << "no stored choice counts as allowed";
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());

    const LogCapture log;
    toggle->SetIsOn(false);
    EXPECT_TRUE(log.Contains(LogType::Log, "Toggle value : False"));
    // The default of -1 tells a stored 0 apart from nothing stored.
    EXPECT_EQ(PlayerPrefs::GetInt("NotifcationsRegistered", -1), 0);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    // Sixty seconds ahead and on an ordinary channel, so the stored choice is what holds this
    // request back.
    manager->CreateNotification(60, "", "Title", "train_notify", "");
    EXPECT_TRUE(kit.SentNotifications().empty());

    toggle->SetIsOn(true);
    EXPECT_TRUE(log.Contains(LogType::Log, "Toggle value : True"));
    EXPECT_EQ(PlayerPrefs::GetInt("NotifcationsRegistered", -1), 1);
    EXPECT_TRUE(on->ActiveSelf());
}

TEST_F(ToggleNotificationsTest, TheSwitchShowsTheStoredChoiceWhenItIsEnabledAgain) {
    ToggleNotifications& control = MakeSwitch();
    control.GetGameObject().SetActive(false);
    // Changed while the object is inactive and behind the toggle's back, so the new value can
    // reach the screen only through the enabling that follows.
    PlayerPrefs::SetInt("NotifcationsRegistered", 0);
    control.GetGameObject().SetActive(true);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_FALSE(on->ActiveSelf());
}

TEST_F(ToggleNotificationsTest, OneStatusObjectAloneIsLeftAsItIs) {
    ToggleNotifications& control = MakeSwitch(false);
    // With statusOff left unset the pair is incomplete: the On object stays active even though the
    // toggle goes off, while the choice is still stored.
    control.statusOn = on;
    toggle->SetIsOn(false);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("NotifcationsRegistered", -1), 0);
}

}  // namespace
