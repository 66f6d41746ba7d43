#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/events/Delegate.h"
#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "shell/tutorial/TutorialBlock.h"
#include "shell/tutorial/TutorialKeys.h"

namespace Quillmoss {

// The tutorial's authored blocks ("Others/TutorialManager"), and the static operations the game asks of
// them by key. The record, the last finished block and whether the run has begun are the running
// engine's, so a fresh engine is a fresh run of the tutorial.
//
// At the first use in play every block left triggered by an earlier run (a step the app ended in) is made
// waiting again, and the controller that follows the finishing blocks is found or made. Through Trigger
// one block runs at a time: a trigger asked for while a block runs is queued behind it and goes straight
// to its own block once that one finishes. A key that no block carries reads false and changes nothing.
// Main thread only.
class TutorialManager : public engine::ScriptableObject {
public:
    static constexpr std::string_view PathInResources = "Others/TutorialManager";

    // Design-time bookkeeping.
    std::vector<std::string> keys;
    std::vector<TutorialBlock> blocks;

    // The loaded record; none (logged) when the resource is missing.
    [[nodiscard]] static TutorialManager* Instance();
    [[nodiscard]] static TutorialManager* GetInstance() { return Instance(); }
    // The block that finished last in this run; none until one does.
    [[nodiscard]] static TutorialBlock* LastFinishedBlock();
    static void UpdateLastFinishedBlock(TutorialBlock* block);

    // The record's blocks by key, made afresh from the list.
    [[nodiscard]] static std::map<TutorialKeys, TutorialBlock*> Blocks();

    [[nodiscard]] static bool Triggered(TutorialKeys key);
    [[nodiscard]] static bool Finished(TutorialKeys key);
    [[nodiscard]] static bool CanTrigger(TutorialKeys key);
    [[nodiscard]] static bool CanFinish(TutorialKeys key);
    // While a block runs, queues the trigger behind the first running block and returns false.
    static bool Trigger(TutorialKeys key, engine::Action<> onTrigger = {}, engine::Action<> onFinish = {});
    static bool Finish(TutorialKeys key);
    // Finishes the block whatever its state, raising onFinish even when it was waiting or done.
    static bool ForceFinish(TutorialKeys key);
    static void Reset(TutorialKeys key);
    // False, and nothing written, for a type value other than Triggered and Finished.
    [[nodiscard]] static bool GetState(TutorialKeys key, TutorialBlockStateType type);
    static void SetState(TutorialKeys key, TutorialBlockStateType type, bool value);
    [[nodiscard]] static bool AnyTriggered();
    [[nodiscard]] static bool AnyFinished();

    ENGINE_JSON_FIELDS(TutorialManager, keys, blocks)

    // Reports blocks whose flags name no GUID, once, as the record is read.
    void OnAfterDeserialize() const;

private:
    // The block of the key in the loaded record, or none.
    [[nodiscard]] static TutorialBlock* BlockOf(TutorialKeys key);
    // The block's answer; false for a key no block carries.
    [[nodiscard]] static bool Ask(TutorialKeys key, bool (TutorialBlock::*question)() const);
    // Makes every block left triggered waiting again.
    void CleanAllNotTriggered() const;
};

}  // namespace Quillmoss
