/*
 * Forwards button clicks to stored callbacks and plays a sound as the popup's object is enabled
 * and disabled. The listeners are attached in Start and read the callback at click time, so one
 * replaced later takes effect at the next click.
 */
#include "shell/popups/ModalPopup.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/popups/PopupSounds.h"

namespace Quillmoss::CentrilizedManager {
namespace {

engine::Text* LabelOrWarn(const engine::Ref<engine::Text>& label, std::string_view warning) {
    engine::Text* text = label.Get();
    if (text == nullptr) {
        engine::Debug::LogWarning(warning);
    }
    return text;
}

}  // namespace

engine::Text* ModalPopup::title() const {
    return LabelOrWarn(title_, "Title text not set, but its trying to access it!");
}

engine::Text* ModalPopup::message() const {
    return LabelOrWarn(message_, "Message text not set, but its trying to access it!");
}

// The base clears `animating` and points the animator's links at this popup, so an override must
// keep the call.
void ModalPopup::OnEnable() {
    NavigationItem::OnEnable();
    PopupSounds::PlaySound(openSFX);
}

void ModalPopup::OnDisable() {
    PopupSounds::PlaySound(closeSFX);
}

void ModalPopup::Start() {
    if (engine::Button* button = acceptButton_.Get()) {
        button->OnClick().AddListener(this, &ModalPopup::OnAcceptButton);
    }
    NavigationItem::Start();
}

void ModalPopup::OnAcceptButton() {
    // An empty callback does nothing.
    onAcceptButton_();
}

// Wires its own button, then lets ModalPopup wire the accept button; without the base call, accept
// clicks would go unheard.
void ModalWithClosePopup::Start() {
    if (engine::Button* button = closeButton_.Get()) {
        button->OnClick().AddListener(this, &ModalWithClosePopup::OnCloseButton);
    }
    ModalPopup::Start();
}

void ModalWithClosePopup::OnCloseButton() {
    // An empty callback does nothing.
    onCloseButton_();
}

}  // namespace Quillmoss::CentrilizedManager
