#include "shell/tutorial/TutorialManagerController.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/SceneManager.h"
#include "shell/tutorial/TutorialManager.h"

namespace Quillmoss {
namespace {

struct ControllerRun {
    engine::Ref<TutorialManagerController> instance;
};

}  // namespace

TutorialManagerController* TutorialManagerController::Instance() {
    const ControllerRun* run = engine::FindPerRun<ControllerRun>();
    return run != nullptr ? run->instance.Get() : nullptr;
}

TutorialManagerController& TutorialManagerController::FindOrCreate() {
    if (TutorialManagerController* existing = Instance()) {
        return *existing;
    }
    if (auto* found = engine::FindObjectOfType<TutorialManagerController>()) {
        // One that awoke registered itself; one found here before its creation step is kept the same way.
        engine::PerRun<ControllerRun>().instance = found;
        engine::DontDestroyOnLoad(found->GetTransform().Root().GetGameObject());
        return *found;
    }
    return engine::GameObject::Create("TutorialManagerController").AddComponent<TutorialManagerController>();
}

void TutorialManagerController::Awake() {
    // Registered before the record is reached, so that reaching it makes no second controller.
    engine::PerRun<ControllerRun>().instance = this;
    engine::DontDestroyOnLoad(GetTransform().Root().GetGameObject());
    TutorialManager* record = TutorialManager::Instance();
    if (record == nullptr) {
        return;
    }
    for (TutorialBlock& block : record->blocks) {
        block.onFinish +=
            engine::Action<>::Bind(this, [&block] { TutorialManager::UpdateLastFinishedBlock(&block); });
    }
}

}  // namespace Quillmoss
