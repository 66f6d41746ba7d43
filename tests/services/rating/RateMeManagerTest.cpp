/*
 * Checks when the rating question comes up and how the answers change the stored schedule. The
 * state lives in PlayerPrefs, which Launch leaves alone when it replaces the manager, so launches
 * within a test add up. Device time is moved by Wait, while Asks runs one check, reads the outcome
 * off the popup controller's stack and closes the prompt, so the next check begins without it. The
 * first check of all only records the time, so a test that needs a due prompt checks, waits and
 * checks again, or writes the keys itself before the launch.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/RecordingUrlHandler.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/sys/TimeSpan.h"
#include "services/rating/RateMeManager.h"
#include "services/rating/RateMeUI.h"
#include "services/rating/RatedVersion.h"
#include "shell/locator/Zeni.h"
#include "shell/popups/PopupNavigationController.h"
#include "tests/support/EngineHarness.h"
#include "util/time/NTimeManager.h"

namespace {

using engine::PlayerPrefs;
using Keys = RateMeManager::KeysCollection;
using Quillmoss::VoveVuzuruzad::RateMeUI;
namespace popups = Quillmoss::CentrilizedManager;

// Keeps the device clock still while frames are stepped, so the hours a test counts come from Wait
// alone and limits can be tested to the minute.
EngineHarness::Options FixedClock() {
    EngineHarness::Options options;
    options.clockFollowsFrames = false;
    return options;
}

// A locator with a popup controller that keeps the scene's "RateUsPopup" (a bare popup, no animation,
// with a remind-me-later button), and a rating manager made anew for each launch of the app.
class RateMeManagerTest : public ::testing::Test {
protected:
    RateMeManagerTest() {
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        controller = &engine::GameObject::Create("PopUpManager", &canvas.GetTransform())
                          .AddComponent<popups::PopupNavigationController>();
        engine::GameObject::Create("Zeni").AddComponent<Zeni>().popUpManager = controller;

        auto& popupObject = engine::GameObject::Create("RateUsPopup", &controller->GetTransform());
        popupObject.AddComponent<engine::CanvasGroup>();
        popup = &popupObject.AddComponent<RateMeUI>();
        popup->remindMeLaterButton =
            &engine::GameObject::Create("Later", &popupObject.GetTransform()).AddComponent<engine::Button>();
        // The popup starts inactive and is cached under its object name; TakePrompt looks for that
        // same name, "RateUsPopup", so the two must stay alike.
        popupObject.SetActive(false);
        controller->AddCachedPopup(popup);
    }

    // The manager's creation steps, as at a launch; the previous launch's manager is gone.
    RateMeManager& Launch() {
        if (manager != nullptr) {
            // Destroyed at once rather than at the end of a frame, so the old manager is gone
            // before the new one is created.
            engine::DestroyImmediate(manager->GetGameObject());
        }
        manager = &engine::GameObject::Create("RateMeManager").AddComponent<RateMeManager>();
        return *manager;
    }

    // True when the check pushed the question; it is then closed again, as a choice would.
    bool Asks() {
        manager->AskForReview();
        return TakePrompt();
    }
    // Looks only at the top of the stack and pops without waiting for an animation, so a test can
    // ask again at once with no frames stepped in between.
    bool TakePrompt() {
        if (controller->GetPopupIfIsOnTop("RateUsPopup") == nullptr) {
            return false;
        }
        controller->PopNavigationItemWithOutWaitingForAnimation();
        return true;
    }
    void Wait(int hours, int minutes = 0) { harness.Clock().Advance(sys::TimeSpan(hours, minutes, 0)); }

    // Declared first, so the harness exists before the constructor body creates the scene, and it
    // outlives the other members.
    EngineHarness harness{FixedClock()};
    popups::PopupNavigationController* controller = nullptr;
    RateMeUI* popup = nullptr;
    RateMeManager* manager = nullptr;
};

TEST_F(RateMeManagerTest, TheScheduleFollowsHoursAndLaunchesOnTheDeviceClock) {
    Launch();
    EXPECT_FALSE(Asks()) << "the first check of all only starts the clock";
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::ShowPromptAfter), 2);
    // The harness's device clock is 13:05 local with no offset from universal time.
    EXPECT_EQ(PlayerPrefs::GetString(Keys::LastPromptShown), "12/18/2026 13:05:00");

    // 1 h 59 min is one minute short and the next minute makes exactly 2 h, so the limit itself
    // already counts as due.
    Wait(1, 59);
    EXPECT_FALSE(Asks());
    Wait(0, 1);
    EXPECT_TRUE(Asks()) << "2 h after the first check";
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::IsFirstTimeLaunch), 0);
    // The prompt sets the launch count back to 0, so the launches below are counted from this
    // prompt and not from the first launch.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::AppUsageCount), 0);

    for (int launch = 1; launch <= 5; ++launch) {
        Launch();
    }
    // Two hours have passed again, so the hours are met and only the launch count, 5 where 6 are
    // needed, holds the prompt back.
    Wait(2);
    EXPECT_FALSE(Asks()) << "five launches since the prompt are not enough";
    Launch();
    EXPECT_TRUE(Asks()) << "the sixth launch is";

    manager->OnRemindMeLaterButtonPress();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::ShowPromptAfter), 6);
    // Six launches satisfy the count beforehand, which leaves the hours to decide: 5 h is too
    // early, 5 + 1 = 6 h is due.
    for (int launch = 1; launch <= 6; ++launch) {
        Launch();
    }
    Wait(5);
    EXPECT_FALSE(Asks()) << "remind me later waits 6 h";
    Wait(1);
    EXPECT_TRUE(Asks());
}

TEST_F(RateMeManagerTest, MovingTheGameClockDoesNotBringThePromptForward) {
    Launch();
    EXPECT_FALSE(Asks());
    // Ten hours would be well past the 2 h limit if the schedule read this clock; it reads the
    // device clock, which has not moved.
    Quillmoss::TimeManager::NTimeManager::OverwriteCurrentTime(sys::TimeSpan(10, 0, 0));
    EXPECT_FALSE(Asks());
}

TEST_F(RateMeManagerTest, DontAskAgainSilencesTheScheduleButNotAnAskNow) {
    Launch();
    manager->AskForReviewNow();
    ASSERT_TRUE(TakePrompt());
    manager->DontShowAgainButtonPress();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::DontShow), 1);

    Wait(100);
    EXPECT_FALSE(Asks());
    // AskForNextReview respects the stored refusal just as the regular check does; AskForReviewNow
    // is the one that passes over it.
    manager->AskForNextReview();
    EXPECT_FALSE(TakePrompt());
    manager->AskForReviewNow();
    EXPECT_TRUE(TakePrompt());
}

TEST_F(RateMeManagerTest, RateItStoresTheVersionAndOpensTheStorePage) {
    engine::RecordingUrlHandler opened;
    Launch();
    manager->AskForReviewNow();
    // The prompt is still open here, unlike in the tests that call TakePrompt first, so the empty
    // stack below shows that the button closes it.
    manager->OnRateItButtonPress();

    EXPECT_EQ(PlayerPrefs::GetString(Keys::LastVersionRated), "0.1.0");
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    EXPECT_THAT(opened.Urls(), testing::ElementsAre("market://details?id=com.railwick.game"));
}

TEST_F(RateMeManagerTest, ANewerReleaseLiftsDontAskAgainGivenForAnOlderOne) {
    struct Case {
        const char* rated;
        int dontShowAfterCheck;
    };
    // The running version is 0.1.0. Only 0.0.9 is older than that, so only there does the check
    // reset DontShow to 0; an equal, shortened, later or empty rated version leaves it at 1.
    for (const Case& c :
         {Case{"0.0.9", 0}, Case{"0.1.0", 1}, Case{"0.1", 1}, Case{"1.0.0", 1}, Case{"", 1}}) {
        PlayerPrefs::SetString(Keys::LastVersionRated, c.rated);
        PlayerPrefs::SetInt(Keys::DontShow, 1);
        Launch();
        (void)manager->CanAskForReview();
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::DontShow), c.dontShowAfterCheck) << "rated " << c.rated;
    }
    // The parts compare as numbers: 10 is greater than 9, although as text "10" sorts before "9".
    // Text that is no version is never newer.
    EXPECT_TRUE(RatedVersion::IsNewerRelease("2.10.1", "2.9.7"));
    EXPECT_FALSE(RatedVersion::IsNewerRelease("2.9.7", "2.10.1"));
    EXPECT_FALSE(RatedVersion::IsNewerRelease("beta", "1.0"));
}

TEST_F(RateMeManagerTest, APromptThatCannotBeShownIsNotConsumed) {
    // With the popup destroyed, a due check finds nothing to push. The later expectations show
    // that time, first-launch flag and launch count then stay as they were, so the prompt remains
    // due.
    engine::DestroyImmediate(popup->GetGameObject());
    engine::LogCapture log;
    Launch();
    EXPECT_FALSE(Asks());
    Wait(2);
    const std::string lastShown = PlayerPrefs::GetString(Keys::LastPromptShown);

    EXPECT_FALSE(Asks());

    EXPECT_EQ(PlayerPrefs::GetString(Keys::LastPromptShown), lastShown);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::IsFirstTimeLaunch), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::AppUsageCount), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "There's no RateMeUI popup in the main canvas."));
}

TEST_F(RateMeManagerTest, AnUnreadablePromptTimeCountsAsNow) {
    // A stored wait makes this more than a first check: the 2 h are measured from the unreadable
    // time, which is taken as now, so no time has passed and nothing is asked.
    PlayerPrefs::SetInt(Keys::ShowPromptAfter, 2);
    PlayerPrefs::SetString(Keys::LastPromptShown, "not a date");
    engine::LogCapture log;
    Launch();
    EXPECT_FALSE(Asks());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot read the last prompt's time"));
}

TEST_F(RateMeManagerTest, AtStartItWiresTheAnswersAndAsksUnlessTheProjectAsksItself) {
    struct Case {
        bool custom;
        bool asks;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        PlayerPrefs::DeleteAll();
        // A schedule already due at this launch.
        PlayerPrefs::SetInt(Keys::ShowPromptAfter, 2);
        // From 10:00 to the harness's 13:05 is 3 h 5 min, more than the 2 h wait. With the
        // first-launch flag at 1 the hours suffice and no six launches are needed.
        PlayerPrefs::SetString(Keys::LastPromptShown, "12/18/2026 10:00:00");
        PlayerPrefs::SetInt(Keys::IsFirstTimeLaunch, 1);
        // Set before any frame is stepped, because the manager decides whether to ask when it
        // starts, in the frames that follow.
        Launch().hasCustomProjectBehaviour = c.custom;
        harness.StepFrames(3);
        EXPECT_EQ(TakePrompt(), c.asks) << "at start, custom " << c.custom;

        // The prompt at start used up the schedule, so it is made due again before the resume is
        // tried.
        PlayerPrefs::SetString(Keys::LastPromptShown, "12/18/2026 10:00:00");
        PlayerPrefs::SetInt(Keys::IsFirstTimeLaunch, 1);
        harness.SetPaused(true);
        harness.SetPaused(false);
        EXPECT_EQ(TakePrompt(), c.asks) << "on resume, custom " << c.custom;
    }
}

TEST_F(RateMeManagerTest, TheSceneAnswersAreWiredToTheChoicesAndTheFrameButtonsClose) {
    // Custom behaviour keeps the start from asking by itself, so the stack holds only what
    // AskForReviewNow pushes. The frames let the start wire the buttons.
    Launch().hasCustomProjectBehaviour = true;
    harness.StepFrames(2);

    manager->AskForReviewNow();
    ASSERT_EQ(controller->GetPopupIfIsOnTop("RateUsPopup"), popup);
    popup->RemindMeLaterButton()->OnClick().Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::ShowPromptAfter), 6);
    EXPECT_EQ(controller->NavigationStackCount(), 0);

    for (const bool accept : {true, false}) {
        manager->AskForReviewNow();
        ASSERT_EQ(controller->NavigationStackCount(), 1);
        accept ? popup->OnAcceptButton() : popup->OnCloseButton();
        EXPECT_EQ(controller->NavigationStackCount(), 0);
    }
}

}  // namespace
