/*
 * Passes Init on to the referenced manager, or does nothing without one, and hands that manager
 * out only once analytics have started.
 */
#include "services/analytics/ToolAnalitycsManager.h"

namespace Quillmoss::CentrilizedManager {

void ToolAnalitycsManager::Init() {
    if (FirebaseManager* manager = firAnalytics.Get()) {
        manager->InitFirebase();
    }
}

FirebaseManager* ToolAnalitycsManager::FirAnalytics() const {
    return FirebaseManager::AnalyticsInitialized() ? firAnalytics.Get() : nullptr;
}

}  // namespace Quillmoss::CentrilizedManager
