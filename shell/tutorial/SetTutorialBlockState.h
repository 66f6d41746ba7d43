#pragma once

#include <cstdint>

#include "platform/storyweave/Command.h"
#include "shell/tutorial/TutorialKeys.h"

// A script command that triggers or finishes a tutorial block after a delay of game time. The script
// goes on at once. The trigger goes to the block directly, past any running block.
class SetTutorialBlockState : public storyweave::Command {
public:
    enum class BlockState : std::int32_t { Trigger = 0, Finish = 1 };

    float delay = 0.0f;
    Quillmoss::TutorialKeys key = Quillmoss::TutorialKeys::None;
    BlockState state = BlockState::Trigger;

protected:
    void OnEnter() override;

private:
    void Apply() const;
};
