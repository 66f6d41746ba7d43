#include "platform/storyweave/Command.h"

#include <utility>

namespace storyweave {

void Command::Execute(engine::Action<> onContinue) {
    onContinue_ = std::move(onContinue);
    OnEnter();
}

void Command::Continue() {
    // Taken out first: the block may enter this command again from its continuation.
    const engine::Action<> onContinue = std::exchange(onContinue_, {});
    onContinue();
}

void Command::AfterGameSeconds(float seconds, engine::Action<> action) {
    if (seconds == 0.0f) {
        action();
        return;
    }
    StartRoutine(WaitThenRun(seconds, std::move(action)));
}

engine::Routine Command::WaitThenRun(float seconds, engine::Action<> action) {
    co_await engine::WaitForSeconds{seconds};
    action();
}

}  // namespace storyweave
