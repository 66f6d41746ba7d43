#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/controls/UiEvent.h"
#include "shell/tutorial/TutorialKeys.h"

namespace Quillmoss {

class TutorialBlock;

// The scene component of one tutorial step: it hears its block's trigger and finish through OnTrigger and
// OnFinish, which raise the designer's lists and which steps override (calling the base). The object of
// a step whose block is already finished is destroyed at its creation, so a finished step never lives.
class TutorialBlockBase : public engine::Behaviour {
public:
    TutorialKeys key = TutorialKeys::None;
    engine::UiEvent<> onTrigger;
    engine::UiEvent<> onFinish;

    // The block of `key`, or none.
    [[nodiscard]] TutorialBlock* Block() const;

protected:
    TutorialBlockBase() = default;

    void Awake() override;
    void OnDestroy() override;
    virtual void OnTrigger();
    virtual void OnFinish();
};

}  // namespace Quillmoss
