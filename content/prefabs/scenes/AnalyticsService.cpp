/*
 * Puts four reporting components on one object; the tool manager and the locator both end up
 * pointing to the same FirebaseManager, which is therefore created before either of those pointers
 * is filled in.
 */
#include "content/prefabs/scenes/AnalyticsService.h"

#include "platform/engine/core/GameObject.h"
#include "services/analytics/AdjustSessionTracking.h"
#include "services/analytics/FacebookTracking.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/ToolAnalitycsManager.h"
#include "shell/locator/Zeni.h"

namespace content {

void AddAnalytics(Zeni& zeni) {
    auto& object = engine::GameObject::Create("FirebaseManager");
    auto& manager = object.AddComponent<FirebaseManager>();
    object.AddComponent<AdjustSessionTracking>();
    object.AddComponent<FacebookTracking>();
    object.AddComponent<Quillmoss::CentrilizedManager::ToolAnalitycsManager>().firAnalytics = &manager;
    zeni.firebaseManager = &manager;
}

}  // namespace content
