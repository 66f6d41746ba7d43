/*
 * Exercises the popup stack through its controller: popups are fetched by type and name, pushed or
 * presented, then popped, closed together or dismissed with the back key. Opening and closing play
 * over several frames, so the tests step frames to look at a popup in mid-animation and finish the
 * animations to see where it settles. What becomes of a closed popup depends on its memory type: a
 * Disposable one is destroyed, a Cached one is hidden and can be fetched again. The fixture counts
 * the two static events that announce an opening and an emptied stack.
 */
#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "shell/popups/AlertPopup.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/ModalPopup.h"
#include "tests/shell/popups/PopupFixture.h"

namespace popups_test {
namespace {

using popups::AlertPopup;
using popups::ConfirmationPopup;
using popups::MemoryPopupType;
using popups::ModalPopup;
using popups::NavigationItem;
using popups::PopupNavigationController;

class NavigationStackTest : public PopupTest {
protected:
    NavigationStackTest() {
        // Assignment and += group from the right, so the handler is added first and the
        // subscription this yields is then stored. The events are static while the handlers write
        // to this fixture, hence the members that keep the subscriptions.
        allClosed = PopupNavigationController::OnAllPopupsClosed() += [this] { ++allClosedCount; };
        anyOpened = PopupNavigationController::OnAnyPopupOpened() += [this] { ++anyOpenedCount; };
    }

    engine::Subscription allClosed;
    engine::Subscription anyOpened;
    int allClosedCount = 0;
    int anyOpenedCount = 0;
};

TEST_F(NavigationStackTest, PushOverAnotherCoversItAndPopBringsItBack) {
    auto* a = controller->GetPopup<AlertPopup>("AlertPopup");
    auto* b = controller->GetPopup<ModalPopup>("ModalPopup");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The suffix shows that the popup was instantiated from its prefab; one placed in the scene
    // keeps its plain name.
    EXPECT_EQ(a->GetGameObject().Name(), "AlertPopup(Clone)");
    EXPECT_EQ(a->memoryType, MemoryPopupType::Disposable);
    EXPECT_FALSE(Visible(*a));  // fetched, not yet open

    controller->PushNavigationItem(a);
    harness.StepFrames(1);
    EXPECT_EQ(StateOf(*a), "open");
    // Input stays barred until the opening animation has ended, although the popup is already in
    // its open state.
    EXPECT_FALSE(Interactable(*a));
    FinishAnimations();
    EXPECT_TRUE(Interactable(*a));
    EXPECT_FALSE(a->animating);

    controller->PushNavigationItem(b);
    harness.StepFrames(1);
    EXPECT_EQ(StateOf(*a), "close");
    EXPECT_TRUE(a->ItemSaved());
    FinishAnimations();
    // A covered Disposable popup is put away, not destroyed.
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_FALSE(a->GetGameObject().IsBeingDestroyed());
    EXPECT_EQ(anyOpenedCount, 2);

    // The raw pointer dangles once the popup is destroyed, whereas this reference can still be
    // tested and then reads as empty.
    const engine::Ref<ModalPopup> bRef = b;
    controller->PopNavigationItem();
    // One popup remains below, so the stack has not emptied.
    EXPECT_EQ(allClosedCount, 0);
    harness.StepFrames(1);
    EXPECT_EQ(StateOf(*a), "open");
    FinishAnimations();
    EXPECT_TRUE(Interactable(*a));
    EXPECT_FALSE(bRef);  // the Disposable popup was destroyed at its close's end
    EXPECT_EQ(controller->NavigationStackCount(), 1);

    controller->PopNavigationItem();
    // Announced by the pop itself: no frame has been stepped, so listeners hear of it before the
    // closing animation has played.
    EXPECT_EQ(allClosedCount, 1);
    EXPECT_FALSE(controller->IsAnyPopupOpen());
}

TEST_F(NavigationStackTest, PresentLeavesTheOneBelowOnScreenAndItsPopReopensNothing) {
    auto& a = AddScenePopup<AlertPopup>("Shop");
    // Takes the scene's popup into the cache, so the fetch below returns that very object and no
    // clone.
    controller->Init();
    auto* fetched = controller->GetPopup<AlertPopup>("Shop");
    ASSERT_EQ(fetched, &a);
    controller->PushNavigationItem(&a);
    FinishAnimations();

    auto* b = controller->GetPopup<ModalPopup>("ModalPopup");
    controller->PresentNavigationItem(b);
    FinishAnimations();
    EXPECT_EQ(StateOf(a), "shown");
    EXPECT_TRUE(Interactable(a));
    EXPECT_TRUE(Visible(a));
    // The push of the first popup accounts for this one; presenting does not raise the event.
    EXPECT_EQ(anyOpenedCount, 1);

    controller->PopPresentedNavigationItem();
    FinishAnimations();
    // The lower popup was not closed when the other was presented, so the pop has nothing to
    // reopen and leaves its state alone.
    EXPECT_EQ(StateOf(a), "shown");
    EXPECT_EQ(controller->NavigationStackCount(), 1);
    EXPECT_EQ(allClosedCount, 0);
}

TEST_F(NavigationStackTest, CloseAllClosesTheTopAndLeavesNothingOnScreen) {
    auto& cached = AddScenePopup<AlertPopup>("Settings");
    controller->Init();
    // Pushed while still listed in the cache, as a reference.
    auto* bottom = controller->GetPopupReference<AlertPopup>("Settings");
    ASSERT_EQ(bottom, &cached);
    // The test switches the object on itself, as the popup was obtained by reference and not taken
    // out of the cache.
    bottom->GetGameObject().SetActive(true);
    controller->PushNavigationItem(bottom);
    FinishAnimations();
    auto* middle = controller->GetPopup<ModalPopup>("ModalPopup");
    controller->PushNavigationItem(middle);
    FinishAnimations();
    auto* top = controller->GetPopup<ConfirmationPopup>("ConfirmationPopup");
    controller->PresentNavigationItem(top);
    FinishAnimations();
    const engine::Ref<ModalPopup> middleRef = middle;
    const engine::Ref<ConfirmationPopup> topRef = top;

    controller->CloseAll();
    EXPECT_EQ(allClosedCount, 1);
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    // Checked before a frame passes, while the raw pointers to both Disposable popups are still
    // valid; the step below sees them destroyed.
    EXPECT_TRUE(top->animating);  // only the top plays its close
    EXPECT_FALSE(middle->animating);
    harness.StepFrames(1);
    EXPECT_FALSE(middleRef);
    EXPECT_FALSE(topRef);
    EXPECT_FALSE(Visible(cached));
    EXPECT_FALSE(cached.GetGameObject().ActiveSelf());
    // Listed exactly once, although it was pushed while still in the cache, so returning it must
    // not add a second entry.
    EXPECT_EQ(controller->CachedPopups(), std::vector<NavigationItem*>{&cached});
    EXPECT_EQ(controller->GetPopup<AlertPopup>("Settings"), &cached);
}

TEST_F(NavigationStackTest, PopWhileTheTopAnimatesIsIgnored) {
    auto* popup = controller->GetPopup<AlertPopup>("AlertPopup");
    controller->PushNavigationItem(popup);
    // No frame has passed since the push, so the opening still plays and the pop leaves the stack
    // as it was. The same call after the animation takes effect.
    controller->PopNavigationItem();
    EXPECT_EQ(controller->NavigationStackCount(), 1);
    FinishAnimations();
    controller->PopNavigationItem();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
}

TEST_F(NavigationStackTest, GetPopupMatchesTheExactTypeAndTakesFromTheCache) {
    // Its name is that of another popup type, so a lookup by name alone would return the wrong
    // object.
    auto& confirmation = AddScenePopup<ConfirmationPopup>("AlertPopup");
    controller->Init();
    EXPECT_EQ(controller->GetPopupReference<AlertPopup>("AlertPopup"), nullptr);
    // The cached popup has the wrong type, so this one has to come from the prefab, as its clone
    // name shows.
    auto* alert = controller->GetPopup<AlertPopup>();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert, &confirmation);
    EXPECT_EQ(alert->GetGameObject().Name(), "AlertPopup(Clone)");

    // The same name with the right type finds the cached object, which the failed lookups left in
    // place.
    EXPECT_EQ(controller->GetPopup<ConfirmationPopup>("AlertPopup"), &confirmation);
    auto* second = controller->GetPopup<ConfirmationPopup>("ConfirmationPopup");
    EXPECT_NE(second, &confirmation);
    EXPECT_EQ(second->GetGameObject().Name(), "ConfirmationPopup(Clone)");
}

TEST_F(NavigationStackTest, MissingPrefabOrComponentGivesNoneWithAnError) {
    // A prefab that can be instantiated but lacks the popup component, so the fetch fails later
    // than it does for an unknown name.
    harness.Engine().GetPrefabs().Register("Popups/Broken", [](engine::GameObject& root) { AddLook(root); });
    engine::LogCapture log;
    EXPECT_EQ(controller->GetPopup<ModalPopup>("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "There's no popup called Nowhere on resources"));
    EXPECT_EQ(controller->GetPopup<ModalPopup>("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Quillmoss.CentrilizedManager.ModalPopup"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Popups/Broken"));
    // The rejected instance is destroyed, which takes effect by the end of this frame; without the
    // step it could still be found.
    harness.StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Broken(Clone)"), nullptr);

    log.Clear();
    EXPECT_EQ(controller->GetPopup<popups::NavigationItem>(), nullptr);  // by type: silent
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(NavigationStackTest, TimeSpentAddsTheSecondsComponentUnderTheNameWithoutClone) {
    // Otherwise the frames spent on animations would add to the time measured. Now the clock moves
    // only when it is advanced below.
    harness.SetClockFollowsFrames(false);
    struct Case {
        double seconds;
        int added;
    };
    int total = 0;
    // What counts is the seconds part of the time, not its whole length: 75 seconds is 1:15 and
    // adds 15, while a full minute adds 0. A clock set back adds 0 too. The running total goes 15,
    // 15, 15, 74.
    for (const Case& c : {Case{75, 15}, Case{60, 0}, Case{-30, 0}, Case{59, 59}}) {
        auto* popup = controller->GetPopup<AlertPopup>("AlertPopup");
        controller->PushNavigationItem(popup);
        FinishAnimations();
        harness.Clock().Advance(sys::TimeSpan::FromSeconds(c.seconds));
        controller->PopNavigationItem();
        // Read before the animations finish, because the Disposable popup is destroyed when its
        // close ends.
        EXPECT_EQ(popup->TimeSpent(), c.added) << c.seconds;
        total += c.added;
        EXPECT_EQ(harness.Preferences().GetInt("Total_Time_Spent_Looking_AlertPopup", -1), total)
            << c.seconds;
        FinishAnimations();
    }
    // This popup was never opened, yet it reports the total of 74: time is stored under the name
    // without the clone suffix, so it shares the key of the clones above.
    auto& scenePopup = AddScenePopup<AlertPopup>("AlertPopup");
    EXPECT_EQ(scenePopup.GetTotalTimeOpened(), total);
}

TEST_F(NavigationStackTest, BackKeyOpensTheExitConfirmationAndClosesTheTop) {
    harness.PressKey(engine::KeyCode::Escape);
    harness.StepFrames(1);
    // Released so that the next press counts as a new one and not as the same key still held.
    harness.ReleaseKey(engine::KeyCode::Escape);
    ASSERT_TRUE(controller->IsPopupEnabled("AppExitPopup(Clone)"));
    // A pop is ignored while the top popup animates, so the second press would do nothing without
    // this.
    FinishAnimations();

    harness.PressKey(engine::KeyCode::Escape);
    harness.StepFrames(1);
    harness.ReleaseKey(engine::KeyCode::Escape);
    EXPECT_FALSE(controller->IsAnyPopupOpen());
}

TEST_F(NavigationStackTest, BackKeyIsIgnoredWhileTheMenuDialogIsActiveOrTheKeyIsBarred) {
    // One whole key press, with a frame after the release so that successive presses stay
    // distinct.
    auto press = [this] {
        harness.PressKey(engine::KeyCode::Escape);
        harness.StepFrames(1);
        harness.ReleaseKey(engine::KeyCode::Escape);
        harness.StepFrames(1);
    };
    auto* popup = controller->GetPopup<AlertPopup>("AlertPopup");
    controller->PushNavigationItem(popup);
    FinishAnimations();

    PopupNavigationController::SetAllowBackButton(false);
    press();
    EXPECT_EQ(controller->NavigationStackCount(), 1);
    // The setting is static, so it must be restored here; otherwise the menu dialog part would
    // pass for the wrong reason and the last press would fail.
    PopupNavigationController::SetAllowBackButton(true);

    auto& menu = engine::GameObject::Create("MenuDialog");
    press();
    EXPECT_EQ(controller->NavigationStackCount(), 1);
    menu.SetActive(false);  // found once, then its own activity decides
    press();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
}

TEST_F(NavigationStackTest, AStaleCloseEndNeverHidesAPopupOnTheStack) {
    // A covered popup brought back before its covering close ended.
    auto* a = controller->GetPopup<AlertPopup>("AlertPopup");
    controller->PushNavigationItem(a);
    FinishAnimations();
    auto* plain = controller->GetPopup<NavigationItem>("Plain");
    controller->PushNavigationItem(plain);  // no animator: open at once, so it can be popped at once
    // Long enough for the covered popup to start closing, too short for it to finish; the
    // assertion below guards this, since the case means nothing otherwise.
    harness.StepFrames(2);
    ASSERT_EQ(StateOf(*a), "close");
    controller->PopNavigationItem();
    // Runs past the moment at which the abandoned close would have ended and hidden the popup.
    FinishAnimations();
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Interactable(*a));
    EXPECT_EQ(controller->NavigationStackCount(), 1);

    // A Cached popup fetched and pushed again while its close still plays.
    auto& cached = AddScenePopup<AlertPopup>("Journal");
    controller->Init();
    // Clears away the popup left by the first half, so the second starts from an empty stack.
    controller->CloseAll();
    FinishAnimations();
    controller->PushNavigationItem(controller->GetPopup<AlertPopup>("Journal"));
    FinishAnimations();
    controller->PopNavigationItem();
    harness.StepFrames(2);
    ASSERT_TRUE(cached.animating);
    // The popup is already back in the cache while its close plays, so the fetch returns the same
    // object and the new opening overlaps the old close.
    controller->PushNavigationItem(controller->GetPopup<AlertPopup>("Journal"));
    FinishAnimations();
    EXPECT_TRUE(cached.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Visible(cached));
    EXPECT_TRUE(Interactable(cached));
}

}  // namespace
}  // namespace popups_test
