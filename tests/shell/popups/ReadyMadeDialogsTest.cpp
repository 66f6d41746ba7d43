/*
 * Drives the dialogs that the controller opens by itself: the tracking prompt, a consent dialog
 * and the exit confirmation, along with a popup without an animator and the curtain. A test asks
 * the controller for the dialog, finds it on top of the stack by its "(Clone)" name, lets the
 * opening animation end and then answers it. The outcome is read from recorded events, stored
 * preferences, the stack or the application's quitting flag.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/CurtainObject.h"
#include "shell/popups/TrackingPromptReports.h"
#include "tests/shell/popups/PopupFixture.h"

namespace popups_test {
namespace {

using popups::ConfirmationPopup;
using popups::PopupNavigationController;

// Keeps the two reporting channels in separate lists, so a test can tell that each got the event
// exactly once.
class RecordedAnswers final : public popups::TrackingPromptReports {
public:
    void SendEngineAnalitics(std::string_view eventName) override { engineEvents.emplace_back(eventName); }
    void SendEvents(std::string_view eventName) override { events.emplace_back(eventName); }
    std::vector<std::string> engineEvents;
    std::vector<std::string> events;
};

class ReadyMadeDialogsTest : public PopupTest {
protected:
    // answers has its default initializer, which runs before this body, so the object installed
    // here is already built.
    ReadyMadeDialogsTest() { popups::TrackingPromptReports::Install(answers); }

    ConfirmationPopup& OpenTrackingPrompt() {
        // The 3 set here comes back inside the reported event names, as in
        // "iOS14_PopUp_3_AUTHORIZED". It is set before the prompt is opened.
        PopupNavigationController::SetiOSpromptText(3);
        controller->GetIOS14Popup();
        auto* prompt = static_cast<ConfirmationPopup*>(controller->GetPopupIfIsOnTop("IOS14PopUp(Clone)"));
        // ASSERT_NE returns without a value, which a function returning a reference cannot do,
        // hence EXPECT_NE.
        EXPECT_NE(prompt, nullptr);
        FinishAnimations();
        return *prompt;
    }

    std::shared_ptr<RecordedAnswers> answers = std::make_shared<RecordedAnswers>();
};

TEST_F(ReadyMadeDialogsTest, TrackingPromptAcceptedReportsAndRemembersIt) {
    OpenTrackingPrompt().OnAcceptButton();
    const std::vector<std::string> sent{"iOS14_PopUp_3_AUTHORIZED"};
    EXPECT_EQ(answers->engineEvents, sent);
    EXPECT_EQ(answers->events, sent);
    EXPECT_EQ(harness.Preferences().GetInt("HasiOS14PopupSent", 0), 1);
    // Each answer writes its own key and leaves the other's absent: accepting sets
    // "HasiOS14PopupSent", denying sets "AppTrackingAskAgain".
    EXPECT_FALSE(harness.Preferences().HasKey("AppTrackingAskAgain"));
    EXPECT_FALSE(controller->IsAnyPopupOpen());
}

TEST_F(ReadyMadeDialogsTest, TrackingPromptDeniedReportsWithAnEnDashAndStoresWhen) {
    OpenTrackingPrompt().OnCancelButton();
    // The denied name is not the accepted one with another ending: U+2013 stands before the 3
    // where the other has an underscore, and the answer is in mixed case.
    const std::vector<std::string> sent{"iOS14_PopUp\u20133_Denied"};
    EXPECT_EQ(answers->engineEvents, sent);
    EXPECT_EQ(answers->events, sent);
    // No frame is stepped between the answer and this line; the comparison needs both times to
    // format to the same text.
    EXPECT_EQ(harness.Preferences().GetString("AppTrackingAskAgain", ""), sys::DateTime::Now().ToString());
    EXPECT_FALSE(harness.Preferences().HasKey("HasiOS14PopupSent"));
}

TEST_F(ReadyMadeDialogsTest, ConsentDialogsCloseEverythingFirstAndPopOnEitherAnswer) {
    // Gives the consent dialog something to close. If it were simply stacked on top, the count
    // below would be 2 and not 1.
    controller->PushNavigationItem(controller->GetPopup<ConfirmationPopup>("ConfirmationPopup"));
    FinishAnimations();
    controller->GetGDPRPopup();
    ASSERT_EQ(controller->NavigationStackCount(), 1);
    auto* dialog = static_cast<ConfirmationPopup*>(controller->GetPopupIfIsOnTop("GDPR_OptOut(Clone)"));
    ASSERT_NE(dialog, nullptr);
    FinishAnimations();
    dialog->OnCancelButton();
    EXPECT_FALSE(controller->IsAnyPopupOpen());
}

TEST_F(ReadyMadeDialogsTest, ExitConfirmationAcceptQuits) {
    harness.PressKey(engine::KeyCode::Escape);
    // The key press is acted on during a frame, so the popup can be looked up only after this
    // step.
    harness.StepFrames(1);
    auto* exitPopup = static_cast<ConfirmationPopup*>(controller->GetPopupIfIsOnTop("AppExitPopup(Clone)"));
    ASSERT_NE(exitPopup, nullptr);
    FinishAnimations();
    // Goes through the button and not through OnAcceptButton, so the button's listener is tested
    // along with the quitting.
    exitPopup->AcceptButton()->Press();
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(ReadyMadeDialogsTest, APopupWithoutAnimatorOpensAtOnceAndWarnsWhenCoveredOrBroughtBack) {
    auto* plain = controller->GetPopup<popups::NavigationItem>("Plain");
    engine::LogCapture log;
    controller->PushNavigationItem(plain);
    // Checked without stepping a frame: with no animation to wait for, the popup accepts input as
    // soon as it is pushed.
    EXPECT_TRUE(Interactable(*plain));
    controller->PushNavigationItem(controller->GetPopup<popups::NavigationItem>("Plain"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "ON CLOSE : No animator attached to Navigation Item"));
    EXPECT_TRUE(Visible(*plain));  // covering it without an animator leaves it on screen
    controller->PopNavigationItem();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "ON OPEN : No animator attached to Navigation Item"));
}

TEST_F(ReadyMadeDialogsTest, CurtainPlaysEnterThenExitOnItsChildAnimator) {
    auto* curtain = controller->GetPopup<popups::CurtainObject>();
    ASSERT_NE(curtain, nullptr);
    harness.StepFrames(1);
    ASSERT_NE(curtain->CurtainAnimator(), nullptr);
    int ended = 0;
    curtain->SetAnimationEndedCallback([&ended] { ++ended; });
    // The routine gets 1 s. After one frame "Enter" is playing, and a further 1.05 s carries it
    // past the switch to "Exit".
    curtain->StartRoutine(curtain->EnterExitOnTime(1.0f));
    harness.StepFrames(1);
    EXPECT_TRUE(curtain->CurtainAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Enter"));
    harness.StepSeconds(1.05);
    EXPECT_TRUE(curtain->CurtainAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Exit"));
    curtain->AnimationEnded();
    // The count is 1 after the call made by hand, so the routine itself had not invoked the
    // callback up to here.
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace popups_test
