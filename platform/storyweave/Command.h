#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Delegate.h"

namespace storyweave {

// One step of a flowchart's block: a component on the flowchart's object that the block enters when it
// reaches it, and that tells the block when it may go on (Continue). A command that waits runs its wait
// as a routine of its own behaviour, so the wait ends with the flowchart's object.
class Command : public engine::Behaviour {
public:
    // Enters the command; `onContinue` is how its block goes on to the next command.
    void Execute(engine::Action<> onContinue = {});
    // Lets the block go on. Only the first call after an Execute counts.
    void Continue();
    // The command's line in the script editor.
    [[nodiscard]] virtual std::string GetSummary() const { return {}; }

protected:
    Command() = default;

    // What the command does when its block reaches it; it calls Continue once the block may go on.
    virtual void OnEnter() = 0;
    // Runs `action` after `seconds` of game time, or at once for 0. Needs the command's object active.
    void AfterGameSeconds(float seconds, engine::Action<> action);

private:
    engine::Routine WaitThenRun(float seconds, engine::Action<> action);

    engine::Action<> onContinue_;
};

}  // namespace storyweave
