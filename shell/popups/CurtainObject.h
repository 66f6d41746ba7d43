#pragma once

#include <string_view>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/routines/Routine.h"
#include "shell/popups/NavigationItem.h"

namespace Quillmoss::CentrilizedManager {

// A popup that plays an "Enter" and an "Exit" animation on an animator of its own or of a child.
class CurtainObject : public NavigationItem {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.CurtainObject";
    [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

    [[nodiscard]] engine::Animator* CurtainAnimator() const { return curtainAnimation_.Get(); }
    void SetCurtainAnimator(engine::Animator* animator) { curtainAnimation_ = animator; }
    void SetAnimationEndedCallback(engine::Action<> callback) {
        animationEndedCallback_ = std::move(callback);
    }

    void RunAnimation(std::string_view stateName);
    // Meant for the animation's own event.
    void AnimationEnded();
    engine::Routine EnterExitOnTime(float seconds);

protected:
    void Start() override;

private:
    void FindAnimatorWhenUnset();

    engine::Ref<engine::Animator> curtainAnimation_;
    engine::Action<> animationEndedCallback_;
};

}  // namespace Quillmoss::CentrilizedManager
