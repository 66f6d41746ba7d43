/*
 * Fills a notification from its data and starts the timed step its open mode asks for: showing the
 * accept button late, or telling the handler that time is up. Configure stores the handler before
 * starting a routine, because FinishAfter reads it from the popup when the wait ends.
 */
#include "shell/popups/NotificationPopup.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/routines/Waits.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"

namespace Quillmoss::CentrilizedManager {

void NotificationPopup::Configure(const NotificationData& data) {
    if (engine::Text* label = message()) {
        label->SetText(data.localizedText);
    }
    if (engine::Image* icon = iconRenderer_.Get()) {
        icon->SetSprite(data.icon);
        // Without a sprite the image's object is switched off, so no empty picture shows.
        icon->GetGameObject().SetActive(data.icon != nullptr);
    }
    callerCommand_ = data.command;
    switch (data.openMode) {
        case StoryAlertOpenMode::waitToCloseByUserInput:
            SetAcceptButtonShown(false);
            StartRoutine(ShowAcceptButtonAfter(data.waitTime));
            break;
        // With a waitTime of 3, the button stays hidden and the handler is told after three
        // seconds; the routine itself doesn't close the popup.
        case StoryAlertOpenMode::waitToAutoClose:
            SetAcceptButtonShown(false);
            StartRoutine(FinishAfter(data.waitTime));
            break;
        default:
            break;
    }
}

void NotificationPopup::SetAcceptButtonShown(bool shown) const {
    if (engine::Button* button = AcceptButton()) {
        button->GetGameObject().SetActive(shown);
    }
}

engine::Routine NotificationPopup::ShowAcceptButtonAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    SetAcceptButtonShown(true);
}

engine::Routine NotificationPopup::FinishAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (callerCommand_ == nullptr) {
        engine::Debug::LogWarning("The time of " + ToString() + " is up, but it has no handler to tell");
        co_return;
    }
    callerCommand_->OnPopupFinish();
}

}  // namespace Quillmoss::CentrilizedManager
