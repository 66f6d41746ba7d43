/*
 * Plays animator states by name and passes the end of an animation on to a stored callback.
 */
#include "shell/popups/CurtainObject.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/routines/Waits.h"

namespace Quillmoss::CentrilizedManager {

void CurtainObject::Start() {
    NavigationItem::Start();
    FindAnimatorWhenUnset();
}

void CurtainObject::FindAnimatorWhenUnset() {
    if (!curtainAnimation_) {
        curtainAnimation_ = GetComponentInChildren<engine::Animator>();
    }
}

void CurtainObject::RunAnimation(std::string_view stateName) {
    // Repeated here because an animation may be asked for before Start; if no animator is found,
    // the call does nothing.
    FindAnimatorWhenUnset();
    if (engine::Animator* animator = curtainAnimation_.Get()) {
        animator->Play(stateName);
    }
}

void CurtainObject::AnimationEnded() {
    animationEndedCallback_();
}

engine::Routine CurtainObject::EnterExitOnTime(float seconds) {
    RunAnimation("Enter");
    // Counted from the start of "Enter", so the time includes that animation's own length.
    co_await engine::WaitForSeconds{seconds};
    RunAnimation("Exit");
}

}  // namespace Quillmoss::CentrilizedManager
