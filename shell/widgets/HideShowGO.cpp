/*
 * Switches objects on and off, either one handed in or the configured one, and polls the back key
 * to hide the latter.
 */
#include "shell/widgets/HideShowGO.h"

#include "platform/engine/input/Input.h"

void HideShowGO::ShowGO(engine::GameObject& target) {
    target.SetActive(true);
}

void HideShowGO::HideGO(engine::GameObject& target) {
    target.SetActive(false);
}

void HideShowGO::ShowGO() {
    // With no object configured, this and HideGo do nothing.
    if (goToHideOnEscape) {
        ShowGO(*goToHideOnEscape);
    }
}

void HideShowGO::HideGo() {
    if (goToHideOnEscape) {
        HideGO(*goToHideOnEscape);
    }
}

void HideShowGO::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && GetGameObject().ActiveInHierarchy()) {
        HideGo();
    }
}
