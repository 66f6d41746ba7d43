/*
 * Reads the consent flags from the preferences and switches the engine analytics to match. Each
 * opt-out setter stores its flag and then calls SetUnityAnalytics, which reads both flags back.
 */
#include "services/consent/CCPA.h"

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/Attribution.h"
#include "services/consent/ConsentKeys.h"

using engine::PlayerPrefs;

bool CCPA::isCCPA() {
    return PlayerPrefs::GetInt(ConsentKeys::CCPAOut, 0) != 0;
}

bool CCPA::isGDPR() {
    return PlayerPrefs::GetInt(ConsentKeys::GDPROut, 0) != 0;
}

bool CCPA::isGDPRorCCPAOut() {
    return isGDPR() || isCCPA();
}

bool CCPA::isMinor() {
    // Without a stored age this compares 99 with 16 and gives false; a stored 15 gives true.
    return PlayerPrefs::GetInt(ConsentKeys::PlayerAge, AbsentAge) < AdultAge;
}

void CCPA::CCPAOptOut(int value) {
    PlayerPrefs::SetInt(ConsentKeys::CCPAOut, value);
    // Must follow the store, since the new value reaches this call only through the preferences.
    SetUnityAnalytics();
}

void CCPA::GDPROptOut(int value) {
    PlayerPrefs::SetInt(ConsentKeys::GDPROut, value);
    SetUnityAnalytics();
}

void CCPA::SetUnityAnalytics() {
    // One opt-out is enough: clearing one flag while the other is set keeps the analytics off.
    const bool out = isGDPR() || isCCPA();
    engine::Analytics::SetEnabled(!out);
    engine::Analytics::SetDeviceStatsEnabled(!out);
    engine::Analytics::SetPerformanceReportingEnabled(!out);
    if (out) {
        kits::Attribution::ForgetMe();
    }
}
