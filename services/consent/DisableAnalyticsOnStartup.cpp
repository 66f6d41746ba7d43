/*
 * Limits the analytics' tracking at startup from the stored refusals and age.
 */
#include "services/consent/DisableAnalyticsOnStartup.h"

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "services/consent/CCPA.h"
#include "services/consent/ConsentKeys.h"

void DisableAnalyticsOnStartup::OnRuntimeMethodLoad() {
    // The sum is above 0 as soon as one refusal is stored as 1, so either regime is enough.
    const int refused = engine::PlayerPrefs::GetInt(ConsentKeys::GDPRNonConsent, 0) +
                        engine::PlayerPrefs::GetInt(ConsentKeys::CCPANonConsent, 0);
    if (refused > 0 || CCPA::isMinor()) {
        engine::Analytics::SetLimitUserTracking(true);
    }
}
