#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/events/Event.h"
#include "platform/engine/json/JsonFields.h"
#include "platform/sys/Guid.h"
#include "shell/tutorial/TutorialKeys.h"

namespace Quillmoss::VoveVuzuruzad {
class VariableRev;
}

namespace Quillmoss {

enum class TutorialBlockStateType : std::int32_t { Triggered = 0, Finished = 1 };

// One block of the tutorial: its key, its prerequisite, and its triggered and finished flags, which live
// in the variable store as two booleans of the collection "Tutorial". A block that is triggered and not
// finished is running.
class TutorialBlock {
public:
    // One of the two flags: the persistent boolean under `guid`.
    struct State {
        TutorialBlockStateType type = TutorialBlockStateType::Triggered;
        std::int32_t id = 0;
        std::string guid;

        // "Triggered_3645", "Finished_3645".
        [[nodiscard]] std::string SaveKey() const;
        // The empty GUID when the text is empty or does not parse.
        [[nodiscard]] sys::Guid Guid() const;
        // False while never written, and for the empty GUID.
        [[nodiscard]] explicit operator bool() const;
        // Nothing is written under the empty GUID.
        void Set(bool value) const;
        void Initialize(TutorialBlockStateType stateType, std::int32_t blockId);

        ENGINE_JSON_FIELDS(State, type, id, guid)
    };

    std::int32_t id = 0;
    // 1-based place in the record's list.
    std::int32_t order = 0;
    std::string name;
    TutorialKeys key = TutorialKeys::None;
    // The block that must be finished first; None for none.
    TutorialKeys blockFinishedForTrigger = TutorialKeys::None;
    // Run-time only: raised after the block is triggered, and after it is finished.
    engine::Event<> onTrigger;
    engine::Event<> onFinish;
    State triggeredState;
    State finishedState;

    [[nodiscard]] std::int32_t Id() const noexcept { return id; }
    [[nodiscard]] std::int32_t Order() const noexcept { return order; }
    [[nodiscard]] TutorialKeys Key() const noexcept { return key; }
    [[nodiscard]] TutorialKeys BlockFinishedForTrigger() const noexcept { return blockFinishedForTrigger; }
    [[nodiscard]] bool Triggered() const { return static_cast<bool>(triggeredState); }
    void SetTriggered(bool value) const { triggeredState.Set(value); }
    [[nodiscard]] bool Finished() const { return static_cast<bool>(finishedState); }
    void SetFinished(bool value) const { finishedState.Set(value); }
    // Neither flag set, and the prerequisite (if any) finished.
    [[nodiscard]] bool CanTrigger() const;
    // Running: triggered and not finished.
    [[nodiscard]] bool CanFinish() const;

    // Sets the triggered flag, then calls the caller's onTrigger and the block's own. False, and nothing
    // done, when the block cannot be triggered. Nothing calls `onFinish`: no caller hands one over.
    bool Trigger(const engine::Action<>& callerOnTrigger = {}, const engine::Action<>& callerOnFinish = {});
    // Clears the triggered flag, sets the finished one and raises onFinish. Without `force`, false (and
    // nothing done) unless the block is running.
    bool Finish(bool force);

    // Design time: the two flags named after the id, and the key set to the id.
    void ValidateKey();
    // Design time: the place in the list, and the two variables the catalogue declares for the flags.
    void Initialize(int blockIndex, std::vector<VoveVuzuruzad::VariableRev>& variables);

    ENGINE_JSON_FIELDS(TutorialBlock, id, order, name, key, blockFinishedForTrigger, triggeredState,
                       finishedState)
};

}  // namespace Quillmoss
