#pragma once

#include "platform/engine/core/Find.h"
#include "platform/engine/core/GameObject.h"
#include "platform/sys/DateTime.h"
#include "services/analytics/FirebaseManager.h"
#include "tests/support/EngineHarness.h"
#include "util/time/NTimeManager.h"

// Makes the analytics manager as the main scene does, with the clock that runs the main thread's queue
// (where the analytics start lands) when the scene has none yet.
inline FirebaseManager& MakeAnalyticsManager() {
    if (engine::FindObjectOfType<Quillmoss::TimeManager::NTimeManager>() == nullptr) {
        engine::GameObject::Create("TimeManager").AddComponent<Quillmoss::TimeManager::NTimeManager>();
    }
    return engine::GameObject::Create("FirebaseManager").AddComponent<FirebaseManager>();
}

// Makes the manager and runs the frame its start lands in, so the sends that follow go straight to the kit;
// the device clock then reads as before. The kit (a recording one answers its check at once) must be
// installed first; what the start itself sent is the caller's to clear.
inline FirebaseManager& StartAnalytics(EngineHarness& harness) {
    const sys::DateTime before = harness.Clock().LocalNow();
    FirebaseManager& manager = MakeAnalyticsManager();
    harness.StepFrames(1);
    harness.Clock().Set(before);
    return manager;
}
