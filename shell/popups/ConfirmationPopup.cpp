/*
 * Adds the cancel button to the alert's wiring; a click calls whichever cancel callback is stored
 * then.
 */
#include "shell/popups/ConfirmationPopup.h"

#include "platform/engine/ui/controls/Button.h"

namespace Quillmoss::CentrilizedManager {

void ConfirmationPopup::Start() {
    // Without this call the accept button would get no listener.
    AlertPopup::Start();
    if (engine::Button* button = cancelButton_.Get()) {
        button->OnClick().AddListener(this, &ConfirmationPopup::OnCancelButton);
    }
}

void ConfirmationPopup::OnCancelButton() {
    // An empty callback does nothing.
    onCancelButton_();
}

}  // namespace Quillmoss::CentrilizedManager
