/*
 * Lets the script continue, then looks the block up by key once the delay is over and triggers or
 * finishes it.
 */
#include "shell/tutorial/SetTutorialBlockState.h"

#include "shell/tutorial/TutorialManager.h"

void SetTutorialBlockState::OnEnter() {
    Continue();
    AfterGameSeconds(delay, engine::Action<>::Bind(this, &SetTutorialBlockState::Apply));
}

void SetTutorialBlockState::Apply() const {
    const auto blocks = Quillmoss::TutorialManager::Blocks();
    const auto found = blocks.find(key);
    // An unknown key is passed over silently.
    if (found == blocks.end()) {
        return;
    }
    switch (state) {
        case BlockState::Finish:
            // Unforced, so only a running block is finished.
            found->second->Finish(false);
            return;
        case BlockState::Trigger:
            found->second->Trigger();
            return;
    }
}
