#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "shell/tutorial/TutorialBlock.h"
#include "shell/tutorial/TutorialBlockBase.h"
#include "shell/tutorial/TutorialKeys.h"
#include "shell/tutorial/TutorialManager.h"
#include "tests/support/EngineHarness.h"

namespace Quillmoss::testing {

// A step that notes what it hears, and which block had finished last when it heard it.
class RecordingStep : public TutorialBlockBase {
public:
    int triggers = 0;
    int finishes = 0;
    TutorialBlock* lastFinishedAtTrigger = nullptr;
    TutorialBlock* lastFinishedAtFinish = nullptr;

protected:
    void OnTrigger() override {
        TutorialBlockBase::OnTrigger();
        ++triggers;
        lastFinishedAtTrigger = TutorialManager::LastFinishedBlock();
    }
    void OnFinish() override {
        TutorialBlockBase::OnFinish();
        ++finishes;
        lastFinishedAtFinish = TutorialManager::LastFinishedBlock();
    }
};

// The game's own record of blocks, in a fresh run.
class TutorialTest : public ::testing::Test {
protected:
    // Marks the blocks finished, as a player who got that far.
    static void FinishAll(std::initializer_list<TutorialKeys> keys) {
        for (const TutorialKeys key : keys) {
            TutorialManager::SetState(key, TutorialBlockStateType::Finished, true);
        }
    }
    // Every block up to PassengerInteraction finished, so that PassengerInteraction can run.
    static void ReachPassengerInteraction() {
        FinishAll({TutorialKeys::TutorialStart, TutorialKeys::ChooseDriver});
    }

    static RecordingStep& MakeStep(TutorialKeys key) {
        auto& object = engine::GameObject::Create("Step");
        object.SetActive(false);
        auto& step = object.AddComponent<RecordingStep>();
        step.key = key;
        object.SetActive(true);
        return step;
    }

    EngineHarness harness;
};

}  // namespace Quillmoss::testing
