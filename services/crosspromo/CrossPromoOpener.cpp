/*
 * Checks the tutorial preference once, at Start, and runs the promotion's routine on the
 * interstitial itself, not on this component.
 */
#include "services/crosspromo/CrossPromoOpener.h"

#include "platform/engine/prefs/PlayerPrefs.h"

void CrossPromoOpener::Start() {
    if (!interstitial || interstitial->tutorialFinishedPlayerPrefsKey.empty() ||
        engine::PlayerPrefs::GetInt(interstitial->tutorialFinishedPlayerPrefsKey) != 1) {
        return;
    }
    interstitial->StartRoutine(interstitial->TryShowPromo());
}
