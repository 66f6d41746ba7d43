/*
 * Keeps a tutorial block's progress in two persistent booleans and guards the moves between them.
 * A block goes from neither flag to triggered, then to finished with the triggered flag cleared.
 * Trigger and Finish write the flags before they raise events, so listeners already see the new
 * state. ValidateKey and Initialize prepare the names and variables the flags are stored under.
 */
#include "shell/tutorial/TutorialBlock.h"

#include "shell/tutorial/TutorialManager.h"
#include "state/operations/VariableRev.h"
#include "state/save/SaveManager.h"

namespace Quillmoss {
namespace {

using VoveVuzuruzad::SaveManager;
using VoveVuzuruzad::TypeData;
using VoveVuzuruzad::VariableRev;

constexpr const char* kCollection = "Tutorial";

std::string TypeName(TutorialBlockStateType type) {
    switch (type) {
        case TutorialBlockStateType::Triggered:
            return "Triggered";
        case TutorialBlockStateType::Finished:
            return "Finished";
    }
    // A value outside the enum is named by its number, for instance "2".
    return std::to_string(static_cast<std::int32_t>(type));
}

// For id 3645 the triggered flag is declared as "Triggered_3645", described as "Triggered 3645"
// and false by default.
VariableRev FlagVariable(const TutorialBlock::State& state) {
    return VariableRev(state.SaveKey(), "False", TypeData::Bool, kCollection,
                       TypeName(state.type) + " " + std::to_string(state.id), state.Guid());
}

}  // namespace

std::string TutorialBlock::State::SaveKey() const {
    return TypeName(type) + "_" + std::to_string(id);
}

sys::Guid TutorialBlock::State::Guid() const {
    return sys::Guid::TryParse(guid).value_or(sys::Guid::Empty);
}

TutorialBlock::State::operator bool() const {
    return SaveManager::GetPersistentVariable<bool>(Guid(), false);
}

void TutorialBlock::State::Set(bool value) const {
    const sys::Guid variable = Guid();
    if (variable != sys::Guid::Empty) {
        SaveManager::SetPersistentVariable<bool>(variable, value);
    }
}

void TutorialBlock::State::Initialize(TutorialBlockStateType stateType, std::int32_t blockId) {
    type = stateType;
    id = blockId;
}

bool TutorialBlock::CanTrigger() const {
    // A finished block has its triggered flag cleared, so both flags must be tested to keep it
    // from starting again.
    if (Triggered() || Finished()) {
        return false;
    }
    return blockFinishedForTrigger == TutorialKeys::None ||
           TutorialManager::Finished(blockFinishedForTrigger);
}

bool TutorialBlock::CanFinish() const {
    return Triggered() && !Finished();
}

bool TutorialBlock::Trigger(const engine::Action<>& callerOnTrigger,
                            const engine::Action<>& /*callerOnFinish*/) {
    if (!CanTrigger()) {
        return false;
    }
    SetTriggered(true);
    callerOnTrigger();
    onTrigger.Invoke();
    return true;
}

bool TutorialBlock::Finish(bool force) {
    // With force, a block that was never triggered can be finished, and one already finished
    // raises onFinish again.
    if (!CanFinish() && !force) {
        return false;
    }
    SetTriggered(false);
    SetFinished(true);
    onFinish.Invoke();
    return true;
}

// The GUIDs are left alone, so a changed id renames the flags without moving them in the store.
void TutorialBlock::ValidateKey() {
    triggeredState.Initialize(TutorialBlockStateType::Triggered, id);
    finishedState.Initialize(TutorialBlockStateType::Finished, id);
    key = static_cast<TutorialKeys>(id);
}

// The names come from the states' own type and id, so ValidateKey has to run first after an id
// changes. The list passed in is replaced, not extended.
void TutorialBlock::Initialize(int blockIndex, std::vector<VariableRev>& variables) {
    order = blockIndex + 1;
    variables = {FlagVariable(triggeredState), FlagVariable(finishedState)};
}

}  // namespace Quillmoss
