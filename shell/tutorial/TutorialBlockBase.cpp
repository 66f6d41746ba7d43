/*
 * Connects a scene step to its block for as long as the step exists. Awake subscribes to the
 * block's events, which arrive in OnTrigger and OnFinish, and OnDestroy takes the subscriptions
 * back.
 */
#include "shell/tutorial/TutorialBlockBase.h"

#include "platform/engine/core/Destroy.h"
#include "shell/tutorial/TutorialManager.h"

namespace Quillmoss {

TutorialBlock* TutorialBlockBase::Block() const {
    // The map is local, but its values are pointers to the blocks, so the result does not point
    // into it.
    const auto blocks = TutorialManager::Blocks();
    const auto found = blocks.find(key);
    return found != blocks.end() ? found->second : nullptr;
}

void TutorialBlockBase::Awake() {
    TutorialBlock* block = Block();
    if (block == nullptr) {
        return;
    }
    if (block->Finished()) {
        engine::Destroy(GetGameObject());
        // Leaves before subscribing, so the doomed step does not hear its block.
        return;
    }
    block->onTrigger.Subscribe(this, &TutorialBlockBase::OnTrigger);
    block->onFinish.Subscribe(this, &TutorialBlockBase::OnFinish);
}

void TutorialBlockBase::OnDestroy() {
    // Whatever the block's state now: an event never keeps a step that is gone.
    if (TutorialBlock* block = Block()) {
        block->onTrigger.Unsubscribe(this, &TutorialBlockBase::OnTrigger);
        block->onFinish.Unsubscribe(this, &TutorialBlockBase::OnFinish);
    }
}

void TutorialBlockBase::OnTrigger() {
    onTrigger.Invoke();
}

void TutorialBlockBase::OnFinish() {
    onFinish.Invoke();
}

}  // namespace Quillmoss
