/*
 * Answers the game's tutorial questions by key: a call finds the key's block in the loaded record
 * and passes the question or order on to it. The record, the last finished block and the once-only
 * flags sit together in one per-run struct. Instance is the way in to the record: it loads it on
 * demand and, in play, first clears triggered flags left over and then makes sure the controller
 * exists. Trigger adds a queue on top of the block's own trigger, hung on the running block's
 * onFinish.
 */
#include "shell/tutorial/TutorialManager.h"

#include <fmt/format.h>
#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "shell/tutorial/TutorialManagerController.h"

namespace Quillmoss {
namespace {

struct TutorialRun {
    engine::Ref<TutorialManager> instance;
    // The record the last finished block belongs to, so a block of an unloaded record is never handed out.
    engine::Ref<TutorialManager> lastFinishedRecord;
    // Points into the record's own block list, so it holds only while that list is not resized;
    // lastFinishedRecord has to be tested before it is used.
    TutorialBlock* lastFinished = nullptr;
    // Raised only once a record is loaded, so a failed load leaves the clearing to a later call.
    bool interruptionsCleared = false;
    // Every query looks for a missing record again; it is reported once.
    bool missingReported = false;
};

const TutorialBlock::State* StateOf(const TutorialBlock& block, TutorialBlockStateType type) {
    switch (type) {
        case TutorialBlockStateType::Triggered:
            return &block.triggeredState;
        case TutorialBlockStateType::Finished:
            return &block.finishedState;
    }
    // Reached by a value outside the enum; GetState then answers false and SetState writes
    // nothing.
    return nullptr;
}

}  // namespace

TutorialManager* TutorialManager::Instance() {
    TutorialRun& run = engine::PerRun<TutorialRun>();
    if (!run.instance) {
        run.instance = engine::Resources::Load<TutorialManager>(PathInResources);
        // The exchange returns the old flag and raises it in one step, so only the first failed
        // load logs. It runs only after a failure, as the left side is tested first.
        if (!run.instance && !std::exchange(run.missingReported, true)) {
            engine::Debug::LogError(fmt::format("Tutorial Manager didn't found in {}", PathInResources));
        }
    }
    // Outside play the record is handed out with its saved flags untouched and no controller made.
    // In play, making the controller can run its Awake, which calls back into this function; with
    // the record loaded, the clearing is already done by then and the controller has registered
    // itself, so the inner call just returns the record.
    if (engine::Application::IsPlaying()) {
        if (!run.interruptionsCleared && run.instance) {
            run.interruptionsCleared = true;
            run.instance->CleanAllNotTriggered();
        }
        // Made before any step can subscribe, so it hears every finish first.
        TutorialManagerController::FindOrCreate();
    }
    return run.instance.Get();
}

TutorialBlock* TutorialManager::LastFinishedBlock() {
    const TutorialRun* run = engine::FindPerRun<TutorialRun>();
    // The record is tested before the block pointer is handed out, since the pointer alone cannot
    // tell that its record is gone.
    return run != nullptr && run->lastFinishedRecord ? run->lastFinished : nullptr;
}

void TutorialManager::UpdateLastFinishedBlock(TutorialBlock* block) {
    TutorialRun& run = engine::PerRun<TutorialRun>();
    run.lastFinished = block;
    // Uses the record already held and loads none. A null block clears both fields, so
    // LastFinishedBlock answers none again.
    run.lastFinishedRecord = block != nullptr ? run.instance : nullptr;
}

std::map<TutorialKeys, TutorialBlock*> TutorialManager::Blocks() {
    std::map<TutorialKeys, TutorialBlock*> byKey;
    if (TutorialManager* record = Instance()) {
        for (TutorialBlock& block : record->blocks) {
            // emplace keeps the first block when two share a key, which is also the one BlockOf
            // returns. The pointers lead into the record's list and do not outlive a change of its
            // size.
            byKey.emplace(block.key, &block);
        }
    }
    return byKey;
}

TutorialBlock* TutorialManager::BlockOf(TutorialKeys key) {
    TutorialManager* record = Instance();
    if (record == nullptr) {
        return nullptr;
    }
    for (TutorialBlock& block : record->blocks) {
        if (block.key == key) {
            return &block;
        }
    }
    return nullptr;
}

// Takes the question as a pointer to a const member function, so the four queries below share one
// lookup and one null check.
bool TutorialManager::Ask(TutorialKeys key, bool (TutorialBlock::*question)() const) {
    const TutorialBlock* block = BlockOf(key);
    return block != nullptr && (block->*question)();
}

bool TutorialManager::Triggered(TutorialKeys key) {
    return Ask(key, &TutorialBlock::Triggered);
}

bool TutorialManager::Finished(TutorialKeys key) {
    return Ask(key, &TutorialBlock::Finished);
}

bool TutorialManager::CanTrigger(TutorialKeys key) {
    return Ask(key, &TutorialBlock::CanTrigger);
}

bool TutorialManager::CanFinish(TutorialKeys key) {
    return Ask(key, &TutorialBlock::CanFinish);
}

bool TutorialManager::Trigger(TutorialKeys key, engine::Action<> onTrigger, engine::Action<> onFinish) {
    TutorialBlock* block = BlockOf(key);
    if (block == nullptr) {
        return false;
    }
    // Instance() cannot be null here, because BlockOf has just found a block in the record.
    for (TutorialBlock& running : Instance()->blocks) {
        if (running.Triggered()) {
            // Straight to the key's block once the running one has finished, with no second look for
            // running blocks. It stays subscribed, as the queue is only ever asked for once per block.
            running.onFinish += [key, onTrigger, onFinish] {
                // The key is looked up again at that moment instead of keeping the block's
                // pointer, so a block that can no longer be found is simply not started. For
                // example, NextTravel asked for while TrainArrive runs starts from TrainArrive's
                // onFinish, with the callbacks given here.
                if (TutorialBlock* queued = BlockOf(key)) {
                    queued->Trigger(onTrigger, onFinish);
                }
            };
            // A key without a block gives the same false, so the caller cannot tell queued from
            // unknown by the result.
            return false;
        }
    }
    return block->Trigger(onTrigger, onFinish);
}

bool TutorialManager::Finish(TutorialKeys key) {
    TutorialBlock* block = BlockOf(key);
    return block != nullptr && block->Finish(false);
}

bool TutorialManager::ForceFinish(TutorialKeys key) {
    TutorialBlock* block = BlockOf(key);
    return block != nullptr && block->Finish(true);
}

void TutorialManager::Reset(TutorialKeys key) {
    if (const TutorialBlock* block = BlockOf(key)) {
        // Both flags are cleared, so a running block and a finished one end up alike.
        block->SetTriggered(false);
        block->SetFinished(false);
    }
}

bool TutorialManager::GetState(TutorialKeys key, TutorialBlockStateType type) {
    const TutorialBlock* block = BlockOf(key);
    const TutorialBlock::State* state = block != nullptr ? StateOf(*block, type) : nullptr;
    return state != nullptr && static_cast<bool>(*state);
}

void TutorialManager::SetState(TutorialKeys key, TutorialBlockStateType type, bool value) {
    const TutorialBlock* block = BlockOf(key);
    if (const TutorialBlock::State* state = block != nullptr ? StateOf(*block, type) : nullptr) {
        state->Set(value);
    }
}

bool TutorialManager::AnyTriggered() {
    // Goes through the enum's list and not the record's blocks, unlike the loop in Trigger: a new
    // key counts here and in AnyFinished only once it is added to AllTutorialKeys.
    for (const TutorialKeys key : AllTutorialKeys) {
        if (Triggered(key)) {
            return true;
        }
    }
    return false;
}

bool TutorialManager::AnyFinished() {
    for (const TutorialKeys key : AllTutorialKeys) {
        if (Finished(key)) {
            return true;
        }
    }
    return false;
}

void TutorialManager::OnAfterDeserialize() const {
    for (const TutorialBlock& block : blocks) {
        // The two flags are checked apart, so a block with neither GUID readable logs two errors,
        // each with its own save key.
        for (const TutorialBlock::State* state : {&block.triggeredState, &block.finishedState}) {
            if (!sys::Guid::TryParse(state->guid)) {
                engine::Debug::LogError(
                    fmt::format("Tutorial block {} has no GUID for {} (\"{}\"): the flag reads false and is "
                                "never written",
                                block.id, state->SaveKey(), state->guid));
            }
        }
    }
}

void TutorialManager::CleanAllNotTriggered() const {
    for (const TutorialBlock& block : blocks) {
        // The blocks reset are the triggered ones; their finished flag stays as it is. Testing
        // first avoids a write for blocks that are not triggered.
        if (block.Triggered()) {
            block.SetTriggered(false);
        }
    }
}

}  // namespace Quillmoss
