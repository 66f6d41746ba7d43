/*
 * Opens modal, confirmation, alert and notification popups in a stepped engine and checks their
 * buttons, warnings, sounds and timed endings. A popup comes from a registered prefab through
 * GetPopup or is built bare by AddScenePopup; where buttons are tested it is then pushed on the
 * controller and given FinishAnimations before the press. Results land in counters and recorders,
 * so each of these has to be in place before the step it should observe. Timed behaviour is
 * checked by stepping just short of the limit and then past it.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/NotificationPopup.h"
#include "tests/shell/popups/PopupFixture.h"

namespace popups_test {
namespace {

using popups::AlertPopup;
using popups::ConfirmationPopup;
using popups::ModalPopup;
using popups::ModalWithClosePopup;
using popups::NotificationPopup;

class PopupBasesTest : public PopupTest {
protected:
    // The popup's own child button.
    static engine::Button& ButtonOf(const popups::NavigationItem& popup, std::string_view name) {
        for (auto* button : popup.GetComponentsInChildren<engine::Button>(true)) {
            if (button->GetGameObject().Name() == name) {
                return *button;
            }
        }
        // The reference return leaves no null to hand back, so an unknown name throws, and
        // GoogleTest reports the exception as a failure of the running test.
        throw std::logic_error("no such button");
    }
};

// One button to press, with the popup's concrete type hidden behind two functions so that popups
// of different classes fit into one vector and one loop.
struct ButtonCase {
    std::string prefab;
    std::string button;
    std::function<popups::NavigationItem*(popups::PopupNavigationController&)> fetch;
    std::function<void(popups::NavigationItem&, popups::NavigationItem::OpenCloseEvent)> store;
};

// Setter is a pointer to a member function passed as a template argument. The downcast in the
// store function holds because the fetch function of the same case asked the controller for that
// same T.
template <class T, auto Setter>
ButtonCase Case(std::string prefab, std::string button) {
    // prefab is copied while button is moved: braces evaluate left to right, and the fetch lambda
    // still has to capture prefab after the first field has been filled.
    return {
        prefab, std::move(button),
        [prefab](popups::PopupNavigationController& controller) { return controller.GetPopup<T>(prefab); },
        [](popups::NavigationItem& popup, popups::NavigationItem::OpenCloseEvent callback) {
            (static_cast<T&>(popup).*Setter)(std::move(callback));
        }};
}

TEST_F(PopupBasesTest, ButtonsCallTheirStoredCallbackOnEveryPressAndNothingWithoutOne) {
    const std::vector<ButtonCase> cases{
        Case<ModalPopup, &ModalPopup::SetOnAccept>("ModalPopup", "AcceptButton"),
        Case<ModalWithClosePopup, &ModalWithClosePopup::SetonClose>("ModalWithClosePopup", "CloseButton"),
        Case<AlertPopup, &AlertPopup::SetOnAccept>("AlertPopup", "AcceptButton"),
        Case<ConfirmationPopup, &ConfirmationPopup::SetOnCancel>("ConfirmationPopup", "CancelButton"),
    };
    for (const ButtonCase& c : cases) {
        popups::NavigationItem* item = c.fetch(*controller);
        ASSERT_NE(item, nullptr) << c.prefab;
        controller->PushNavigationItem(item);
        FinishAnimations();
        engine::Button& button = ButtonOf(*item, c.button);

        button.Press();  // no callback: nothing, and the popup stays
        // The name is read from the object and not from c.prefab, because an instance can be named
        // differently from its prefab, as "GDPR_OptOut(Clone)" is.
        EXPECT_EQ(controller->GetPopupIfIsOnTop(item->GetGameObject().Name()), item) << c.prefab;

        int presses = 0;
        c.store(*item, [&presses] { ++presses; });
        button.Press();
        button.Press();
        // Two presses give 2, so the first press does not use up the stored callback.
        EXPECT_EQ(presses, 2) << c.prefab;
        // Empties the stack before the next case, so that its popup is opened without this one
        // underneath.
        controller->CloseAll();
        FinishAnimations();
    }
}

// A game popup that replaces the accept handling.
class CountingModal final : public ModalPopup {
public:
    // Does not call the base handler, so a callback given to SetOnAccept is not reached through
    // this class.
    void OnAcceptButton() override { ++overridden; }
    int overridden = 0;
};

TEST_F(PopupBasesTest, TheAcceptButtonReachesAnOverrideOnce) {
    auto& popup = AddScenePopup<CountingModal>("Counting");
    auto& button = engine::GameObject::Create("Accept", &popup.GetTransform()).AddComponent<engine::Button>();
    // Button and callback are both set before the popup is first opened, since the listener is
    // added at its first start.
    popup.SetAcceptButton(&button);
    int stored = 0;
    popup.SetOnAccept([&stored] { ++stored; });
    controller->Init();
    controller->PushNavigationItem(controller->GetPopup<CountingModal>("Counting"));
    FinishAnimations();
    // Closed and opened again: its listener is still the one added at its first start.
    controller->PopNavigationItem();
    FinishAnimations();
    controller->PushNavigationItem(controller->GetPopup<CountingModal>("Counting"));
    FinishAnimations();
    button.Press();
    // A second listener added on reopening would make this 2 for the single press.
    EXPECT_EQ(popup.overridden, 1);
    EXPECT_EQ(stored, 0);
}

TEST_F(PopupBasesTest, WarningsForUnsetLabelsAndAMissingAcceptButton) {
    auto& modal = AddScenePopup<ModalPopup>("Bare");
    // The capture has to exist before the two getters run, because reading an unset label is what
    // logs the warning.
    engine::LogCapture log;
    EXPECT_EQ(modal.title(), nullptr);
    EXPECT_EQ(modal.message(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Title text not set, but its trying to access it!"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Message text not set, but its trying to access it!"));

    auto& confirmation = AddScenePopup<ConfirmationPopup>("NoAccept");
    auto& cancel =
        engine::GameObject::Create("Cancel", &confirmation.GetTransform()).AddComponent<engine::Button>();
    // Only the cancel button is set, which leaves the accept button as the one thing to warn
    // about.
    confirmation.SetCancelButton(&cancel);
    int cancels = 0;
    confirmation.SetOnCancel([&cancels] { ++cancels; });
    controller->PushNavigationItem(&confirmation);
    FinishAnimations();
    EXPECT_TRUE(log.Contains(
        engine::LogType::Warning,
        "No Accept button attached to NoAccept (Quillmoss.CentrilizedManager.ConfirmationPopup)"));
    // The warning does not stop the setup: the cancel button still gets its listener although the
    // accept button is missing.
    cancel.Press();
    EXPECT_EQ(cancels, 1);
}

TEST_F(PopupBasesTest, ModalPopupsSoundWhenEnabledAndDisabled) {
    auto sounds = std::make_shared<RecordedSounds>();
    // Installed before the popup is fetched, because fetching alone already plays the opening
    // sound, as the next check shows.
    popups::PopupSounds::Install(sounds);
    auto* popup = controller->GetPopup<ModalPopup>("ModalPopup");
    EXPECT_EQ(sounds->played, std::vector<std::string>{"MENU_OPEN"});
    controller->PushNavigationItem(popup);
    FinishAnimations();
    controller->PopNavigationItem();
    FinishAnimations();
    // The push added no second "MENU_OPEN": the sound follows the object being enabled, and it was
    // enabled when it was fetched.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"MENU_OPEN", "MENU_CLOSE"}));

    auto& silent = AddScenePopup<ModalPopup>("Silent");
    // AddScenePopup switches the new object off while its sound names are still set, so whatever
    // that recorded is dropped first.
    sounds->played.clear();
    silent.openSFX.clear();
    silent.closeSFX.clear();
    silent.GetGameObject().SetActive(true);
    silent.GetGameObject().SetActive(false);
    // An empty list means that Play was not called at all; a call with an empty name would still
    // have added an entry.
    EXPECT_TRUE(sounds->played.empty());
}

class CountingHandler final : public popups::IPopupHandler {
public:
    void OnPopupFinish() override { ++finished; }
    int finished = 0;
};

TEST_F(PopupBasesTest, NotificationClosesOnItsOwnOrShowsItsAcceptButtonLate) {
    auto handler = std::make_shared<CountingHandler>();
    auto* notification = controller->GetPopup<NotificationPopup>("NotificationPopup");
    ASSERT_NE(notification, nullptr);
    const engine::GameObject& accept = notification->AcceptButton()->GetGameObject();
    // The delay is 2 s. At 1.9 s nothing has happened yet; at 1.9 + 0.2 = 2.1 s the handler has
    // been told once, and the accept button has stayed hidden throughout.
    notification->Configure(
        {"Your train is in", nullptr, 2.0f, handler, popups::StoryAlertOpenMode::waitToAutoClose});
    EXPECT_EQ(notification->message()->GetText(), "Your train is in");
    harness.StepSeconds(1.9);
    EXPECT_EQ(handler->finished, 0);
    EXPECT_FALSE(accept.ActiveSelf());
    harness.StepSeconds(0.2);
    EXPECT_EQ(handler->finished, 1);
    EXPECT_FALSE(accept.ActiveSelf());

    // The same popup is configured again and its 2 s start anew. In this mode the end of the delay
    // brings up the accept button, and no handler is needed.
    notification->Configure(
        {"Tap to go on", nullptr, 2.0f, nullptr, popups::StoryAlertOpenMode::waitToCloseByUserInput});
    harness.StepSeconds(1.9);
    EXPECT_FALSE(accept.ActiveSelf());
    harness.StepSeconds(0.2);
    EXPECT_TRUE(accept.ActiveSelf());
}

TEST_F(PopupBasesTest, AnAutoClosingNotificationWithoutHandlerWarns) {
    auto* notification = controller->GetPopup<NotificationPopup>("NotificationPopup");
    // Started after the fetch, so the exact counts below cover only the configuring and the
    // closing.
    engine::LogCapture log;
    notification->Configure({"", nullptr, 0.5f, nullptr, popups::StoryAlertOpenMode::waitToAutoClose});
    harness.StepSeconds(0.6);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace popups_test
