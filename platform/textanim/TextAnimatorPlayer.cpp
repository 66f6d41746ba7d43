/*
 * Each update adds the frame's time step to the animator, and does nothing when none is found.
 */
#include "platform/textanim/TextAnimatorPlayer.h"

#include "platform/engine/time/Time.h"
#include "platform/textanim/TextAnimator.h"

namespace textanim {

void TextAnimatorPlayer::Update() {
    if (auto* animator = GetComponent<TextAnimator>()) {
        animator->Advance(engine::Time::DeltaTime());
    }
}

}  // namespace textanim
