/*
 * Shows, hides and reports on the privacy notice through its child object.
 */
#include "services/consent/GDPRPopUp.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "services/consent/ConsentKeys.h"

// A missing child counts as closed, so the consent loader does not wait for a notice that cannot
// appear.
bool GDPRPopUp::IsGDPROn() const {
    const engine::GameObject* child = GDPRChild.Get();
    return child != nullptr && child->ActiveSelf();
}

void GDPRPopUp::SetGDPRStatus(bool value) {
    if (engine::GameObject* child = GDPRChild.Get()) {
        child->SetActive(value);
    }
}

void GDPRPopUp::AcceptAndKill() {
    // SceneLoader shows the notice only while this key is 0 or absent.
    engine::PlayerPrefs::SetInt(ConsentKeys::HasShownGDPR, 1);
    SetGDPRStatus(false);
}
