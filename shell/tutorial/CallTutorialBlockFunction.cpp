/*
 * Schedules a call by name into the table of TutorialBlockFunctions and logs why a call could not
 * be made.
 */
#include "shell/tutorial/CallTutorialBlockFunction.h"

#include <fmt/format.h>

#include "platform/engine/log/Debug.h"
#include "shell/tutorial/TutorialBlockFunctions.h"

std::string CallTutorialBlockFunction::GetSummary() const {
    if (blockType.empty()) {
        return Command::GetSummary();
    }
    return blockType + ": " + blockFunction;
}

void CallTutorialBlockFunction::OnEnter() {
    // The script is released before the delay is set up, so it does not wait for the call or learn
    // its result.
    Continue();
    AfterGameSeconds(delay, engine::Action<>::Bind(this, &CallTutorialBlockFunction::CallFunction));
}

void CallTutorialBlockFunction::CallFunction() const {
    using Functions = Quillmoss::TutorialBlockFunctions;
    // The names are resolved only now, so an object that appeared during the delay is found.
    switch (Functions::Call(blockType, blockFunction)) {
        case Functions::CallResult::Called:
            return;
        // A type that was never registered ends here too, as with a misspelled blockType.
        case Functions::CallResult::NoObject:
            engine::Debug::LogError(fmt::format("There's no object in the scene of the type {}", blockType));
            return;
        case Functions::CallResult::NoMethod:
            engine::Debug::LogError(
                fmt::format("The type {} has no method {} without parameters", blockType, blockFunction));
            return;
    }
}
