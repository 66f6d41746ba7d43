/*
 * Saves each privacy choice in the preference store as a refusal flag, so the sense is inverted:
 * enabling tracking writes 0 and disabling it writes 1.
 */
#include "services/consent/SetPrivacyPreferences.h"

#include "platform/engine/prefs/PlayerPrefs.h"
#include "services/consent/ConsentKeys.h"

void SetPrivacyPreferences::EnableGDPRTracking() {
    engine::PlayerPrefs::SetInt(ConsentKeys::GDPRNonConsent, 0);
}

void SetPrivacyPreferences::DisableGDPRTracking() {
    engine::PlayerPrefs::SetInt(ConsentKeys::GDPRNonConsent, 1);
}

void SetPrivacyPreferences::EnableCCPATracking() {
    engine::PlayerPrefs::SetInt(ConsentKeys::CCPANonConsent, 0);
}

void SetPrivacyPreferences::DisableCCPATracking() {
    engine::PlayerPrefs::SetInt(ConsentKeys::CCPANonConsent, 1);
}
