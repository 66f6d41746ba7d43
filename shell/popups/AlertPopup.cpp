/*
 * Connects the accept button to the stored callback, which is looked up at the click, so one set
 * after Start still counts.
 */
#include "shell/popups/AlertPopup.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/ui/controls/Button.h"

namespace Quillmoss::CentrilizedManager {

// A button assigned after this has run gets no listener.
void AlertPopup::Start() {
    engine::Button* button = acceptButton_.Get();
    if (button == nullptr) {
        engine::Debug::LogWarning("No Accept button attached to " + ToString());
        return;
    }
    button->OnClick().AddListener(this, &AlertPopup::OnAcceptButton);
}

void AlertPopup::OnAcceptButton() {
    // An empty callback does nothing.
    onAcceptButton_();
}

}  // namespace Quillmoss::CentrilizedManager
