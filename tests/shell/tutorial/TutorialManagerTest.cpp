/*
 * Checks the rules by which tutorial blocks go from waiting to triggered to finished, and how
 * their flags, the steps that listen to them and the controller live through scene loads and a
 * restart. The tests act through TutorialManager's static functions and read the flags back, while
 * RecordingStep objects and counters on a block's events show who was told and when. Tests that
 * need two runs or a content folder of their own build the harness themselves, with options.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "shell/tutorial/TutorialManagerController.h"
#include "state/operations/VariableRev.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "tests/shell/tutorial/TutorialFixture.h"
#include "tests/support/ScratchFolder.h"

namespace Quillmoss::testing {
namespace {

using VoveVuzuruzad::SaveController;
using VoveVuzuruzad::SaveManager;
using VoveVuzuruzad::TypeData;
using VoveVuzuruzad::VariableRev;

TEST_F(TutorialTest, ATriggerWhileABlockRunsIsQueuedAndGoesStraightToItsBlockWhenThatOneFinishes) {
    ReachPassengerInteraction();
    ASSERT_TRUE(TutorialManager::Trigger(TutorialKeys::PassengerInteraction));
    RecordingStep& arrival = MakeStep(TutorialKeys::TrainArrive);

    // False here means not yet: the request is kept and carried out when the running block
    // finishes.
    EXPECT_FALSE(TutorialManager::Trigger(TutorialKeys::TrainArrive));
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::TrainArrive));
    EXPECT_EQ(arrival.triggers, 0);
    // Two blocks are already marked finished, but through SetState, which does not count as a
    // finish for LastFinishedBlock.
    EXPECT_EQ(TutorialManager::LastFinishedBlock(), nullptr);

    ASSERT_TRUE(TutorialManager::Finish(TutorialKeys::PassengerInteraction));
    // No frame is stepped in between, so the queued block is triggered inside the Finish call
    // itself.
    EXPECT_TRUE(TutorialManager::Triggered(TutorialKeys::TrainArrive));
    EXPECT_EQ(arrival.triggers, 1);
    // The step noted this value inside its OnTrigger, so it proves the order: the old block is
    // recorded as last finished before the queued one is triggered.
    ASSERT_NE(arrival.lastFinishedAtTrigger, nullptr);
    EXPECT_EQ(arrival.lastFinishedAtTrigger->Key(), TutorialKeys::PassengerInteraction);
    // Finishing clears the triggered flag.
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::PassengerInteraction));
    EXPECT_TRUE(TutorialManager::Finished(TutorialKeys::PassengerInteraction));
}

TEST_F(TutorialTest, TheCallersOnTriggerRunsBeforeTheBlocksOwn) {
    std::vector<std::string> calls;
    // The block's listener is attached before the caller's function is passed in, so the order
    // found below comes from Trigger and not from the order of attachment.
    TutorialManager::Blocks().at(TutorialKeys::TutorialStart)->onTrigger +=
        [&calls] { calls.push_back("block"); };
    EXPECT_TRUE(
        TutorialManager::Trigger(TutorialKeys::TutorialStart, [&calls] { calls.push_back("caller"); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"caller", "block"}));
}

TEST_F(TutorialTest, APrerequisiteMustBeFinishedUnlessItIsNone) {
    EXPECT_FALSE(TutorialManager::CanTrigger(TutorialKeys::TrainArrive));
    // No block is running, so this false comes from the missing prerequisite and not from queuing.
    // The return value alone does not tell the two apart.
    EXPECT_FALSE(TutorialManager::Trigger(TutorialKeys::TrainArrive));
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::TrainArrive));

    // None stands for having no prerequisite, which is why this block can start a fresh run.
    EXPECT_EQ(TutorialManager::Blocks().at(TutorialKeys::TutorialStart)->BlockFinishedForTrigger(),
              TutorialKeys::None);
    EXPECT_TRUE(TutorialManager::CanTrigger(TutorialKeys::TutorialStart));
    EXPECT_TRUE(TutorialManager::Trigger(TutorialKeys::TutorialStart));
}

TEST_F(TutorialTest, ASecondFinishReturnsFalseAndRaisesNothing) {
    int finishes = 0;
    TutorialManager::Blocks().at(TutorialKeys::TutorialStart)->onFinish += [&finishes] { ++finishes; };
    ASSERT_TRUE(TutorialManager::Trigger(TutorialKeys::TutorialStart));
    EXPECT_TRUE(TutorialManager::CanFinish(TutorialKeys::TutorialStart));

    EXPECT_TRUE(TutorialManager::Finish(TutorialKeys::TutorialStart));
    // By now the block is finished and no longer triggered, so there is nothing left to finish and
    // the listener must not be called again.
    EXPECT_FALSE(TutorialManager::Finish(TutorialKeys::TutorialStart));
    EXPECT_EQ(finishes, 1);
    // Done: only tools move it on.
    EXPECT_FALSE(TutorialManager::Trigger(TutorialKeys::TutorialStart));
}

TEST_F(TutorialTest, ForceFinishFinishesAWaitingBlockAndRaisesOnFinishEachTime) {
    int finishes = 0;
    TutorialManager::Blocks().at(TutorialKeys::NextTravel)->onFinish += [&finishes] { ++finishes; };

    // The block was never triggered, and ForceFinish does not ask for that, whereas Finish would
    // turn it down.
    EXPECT_TRUE(TutorialManager::ForceFinish(TutorialKeys::NextTravel));
    EXPECT_TRUE(TutorialManager::Finished(TutorialKeys::NextTravel));
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::NextTravel));
    EXPECT_TRUE(TutorialManager::ForceFinish(TutorialKeys::NextTravel));
    EXPECT_EQ(finishes, 2);
    // A forced finish is recorded as the last one, unlike a flag written with SetState.
    EXPECT_EQ(TutorialManager::LastFinishedBlock(), TutorialManager::Blocks().at(TutorialKeys::NextTravel));
}

TEST_F(TutorialTest, ResetAndSetStateAreTheToolsWayBack) {
    TutorialManager::ForceFinish(TutorialKeys::TutorialStart);
    TutorialManager::Reset(TutorialKeys::TutorialStart);
    EXPECT_FALSE(TutorialManager::Finished(TutorialKeys::TutorialStart));
    // No other block has been finished, so this also shows that ForceFinish touched just the one
    // it was given.
    EXPECT_FALSE(TutorialManager::AnyFinished());

    // Writes the flag directly, at a moment when no block is finished.
    TutorialManager::SetState(TutorialKeys::ChooseDriver, TutorialBlockStateType::Triggered, true);
    EXPECT_TRUE(TutorialManager::GetState(TutorialKeys::ChooseDriver, TutorialBlockStateType::Triggered));
    EXPECT_TRUE(TutorialManager::AnyTriggered());
    // A type value that names neither flag reads false and writes nothing.
    const auto other = static_cast<TutorialBlockStateType>(2);
    TutorialManager::SetState(TutorialKeys::ChooseDriver, other, true);
    EXPECT_FALSE(TutorialManager::GetState(TutorialKeys::ChooseDriver, other));
    // Still false, so the unknown type was not taken for the finished flag by default.
    EXPECT_FALSE(TutorialManager::Finished(TutorialKeys::ChooseDriver));
}

TEST_F(TutorialTest, AKeyNoBlockCarriesReadsFalseAndChangesNothing) {
    // None is a real key that no block carries, and 42 is a number cast to a key; both have to
    // fail in the same way.
    for (const TutorialKeys key : {TutorialKeys::None, static_cast<TutorialKeys>(42)}) {
        EXPECT_FALSE(TutorialManager::Trigger(key));
        EXPECT_FALSE(TutorialManager::Finish(key));
        EXPECT_FALSE(TutorialManager::ForceFinish(key));
        // SetState returns nothing, so the reads after it are the only sign that it did not write.
        TutorialManager::SetState(key, TutorialBlockStateType::Finished, true);
        EXPECT_FALSE(TutorialManager::Finished(key));
        EXPECT_FALSE(TutorialManager::CanTrigger(key));
        EXPECT_FALSE(TutorialManager::CanFinish(key));
    }
    EXPECT_FALSE(TutorialManager::AnyTriggered());
    EXPECT_FALSE(TutorialManager::AnyFinished());
    // The save is not marked as changed either, so a wrong key cannot cause a write.
    EXPECT_FALSE(SaveController::dirty());
}

TEST_F(TutorialTest, TheBlocksMapFollowsTheRecordsList) {
    TutorialManager& record = *TutorialManager::Instance();
    const auto blocks = TutorialManager::Blocks();
    // Two blocks with the same key would collapse into one map entry, so equal sizes also show
    // that the keys are unique.
    ASSERT_EQ(blocks.size(), record.blocks.size());
    for (const TutorialBlock& block : record.blocks) {
        // Addresses are compared, not values: the map points into the record's own list. A change
        // made through it changes the record, and its pointers hold only while the list's elements
        // stay where they are.
        EXPECT_EQ(blocks.at(block.Key()), &block);
    }
}

TEST(TutorialRestartTest, AStepRunningWhenTheAppEndedIsWaitingAgainInTheNextRun) {
    // The store is held outside both harnesses, so what the first run saves outlives it and
    // reaches the second.
    auto preferences = std::make_shared<engine::MemoryPreferenceStore>();
    EngineHarness::Options options;
    options.engine.preferences = preferences;
    {
        // The inner scope ends the first run completely before the second harness is built.
        EngineHarness first(options);
        TutorialManager::SetState(TutorialKeys::TutorialStart, TutorialBlockStateType::Finished, true);
        TutorialManager::SetState(TutorialKeys::ChooseDriver, TutorialBlockStateType::Finished, true);
        ASSERT_TRUE(TutorialManager::Trigger(TutorialKeys::PassengerInteraction));
        // Puts the flags into the shared store while the block is still running, as when the app
        // ends in the middle of a step.
        SaveManager::Serialize();
    }
    EngineHarness second(options);
    const TutorialBlock& block = *TutorialManager::Blocks().at(TutorialKeys::PassengerInteraction);
    // The save key joins the flag's name and the block's number. Changing either would cut
    // existing saves off from their flag.
    EXPECT_EQ(block.triggeredState.SaveKey(), "Triggered_9547");
    // Only the triggered flag is dropped by a new run; the finished flag checked below comes back
    // from the save.
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::PassengerInteraction));
    EXPECT_FALSE(TutorialManager::Finished(TutorialKeys::PassengerInteraction));
    EXPECT_TRUE(TutorialManager::Finished(TutorialKeys::ChooseDriver));
    EXPECT_TRUE(TutorialManager::Trigger(TutorialKeys::PassengerInteraction));
}

TEST_F(TutorialTest, AFinishedStepIsDestroyedAtItsCreationAndHearsNothing) {
    TutorialManager::ForceFinish(TutorialKeys::TrainArrive);
    RecordingStep& finished = MakeStep(TutorialKeys::TrainArrive);
    // A Ref turns false once its object is destroyed, so it can still be tested after the frame
    // below, when the plain reference can no longer be used.
    const engine::Ref<engine::GameObject> object = &finished.GetGameObject();
    // Forcing the finish again raises onFinish again, so a step that was still listening would
    // count it.
    TutorialManager::ForceFinish(TutorialKeys::TrainArrive);
    // Read before the frame is stepped, while the step still exists.
    EXPECT_EQ(finished.finishes, 0);
    harness.StepFrames(1);
    EXPECT_FALSE(object);

    // A second full round on the same block checks that no listener was left behind by the
    // destroyed step.
    TutorialManager::Reset(TutorialKeys::TrainArrive);
    TutorialManager::ForceFinish(TutorialKeys::TrainArrive);
    EXPECT_EQ(TutorialManager::Blocks().at(TutorialKeys::TrainArrive)->onFinish.Count(), 1U)
        << "only the controller follows the block";
}

TEST_F(TutorialTest, AStepHearsItsBlockUntilItIsDestroyed) {
    RecordingStep& step = MakeStep(TutorialKeys::TutorialStart);
    TutorialManager::Trigger(TutorialKeys::TutorialStart);
    TutorialManager::Finish(TutorialKeys::TutorialStart);
    EXPECT_EQ(step.triggers, 1);
    EXPECT_EQ(step.finishes, 1);

    engine::Destroy(step.GetGameObject());
    // The frame carries out the destruction, which must take the step's listeners with it.
    harness.StepFrames(1);
    const TutorialBlock& block = *TutorialManager::Blocks().at(TutorialKeys::TutorialStart);
    // The controller listens to onFinish alone, so onTrigger drops to 0 while onFinish keeps one
    // listener.
    EXPECT_EQ(block.onTrigger.Count(), 0U);
    EXPECT_EQ(block.onFinish.Count(), 1U) << "only the controller follows the block";
}

TEST_F(TutorialTest, TheControllerIsMadeAtTheFirstUseAndKeptAcrossSceneLoads) {
    // These two reads come before the first use of the manager and must not create the controller
    // themselves; the Instance call after them does.
    EXPECT_EQ(TutorialManagerController::Instance(), nullptr);
    EXPECT_EQ(TutorialManager::LastFinishedBlock(), nullptr);
    ASSERT_NE(TutorialManager::Instance(), nullptr);

    TutorialManagerController* controller = TutorialManagerController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetGameObject().Name(), "TutorialManagerController");
    // Objects in this scene are not unloaded with the others, which is what keeps the controller
    // alive.
    EXPECT_EQ(controller->GetGameObject().GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_EQ(engine::FindObjectsOfType<TutorialManagerController>().size(), 1U);
}

TEST(TutorialControllerTest, ASceneControllerIsTakenAndKeptAcrossSceneLoads) {
    EngineHarness harness;
    engine::SceneManager::RegisterScene("Steps", 0, [](engine::Scene) {
        engine::GameObject::Create("Tutorial").AddComponent<TutorialManagerController>();
    });
    engine::SceneManager::RegisterScene("Other", 1, [](engine::Scene) {});
    engine::SceneManager::LoadScene("Steps");
    // The load takes effect as the frame runs, so the scene's objects are looked up only after it.
    harness.StepFrames(1);
    const engine::Ref<TutorialManagerController> found = TutorialManagerController::Instance();
    ASSERT_TRUE(found);
    // A controller made by the manager would be named TutorialManagerController, so this name
    // shows that the scene's own was used.
    EXPECT_EQ(found->GetGameObject().Name(), "Tutorial");

    TutorialManager::SetState(TutorialKeys::TutorialStart, TutorialBlockStateType::Finished, true);
    ASSERT_TRUE(TutorialManager::Trigger(TutorialKeys::ChooseDriver));
    engine::SceneManager::LoadScene("Other");
    harness.StepFrames(1);

    // The Ref would read false if the controller had gone with its scene, even if a new one had
    // taken its place.
    EXPECT_TRUE(found);
    EXPECT_EQ(TutorialManagerController::Instance(), found.Get());
    // A new run clears the triggered flag, as the restart test shows, so finding it still set
    // means that the load was not taken for one.
    EXPECT_TRUE(TutorialManager::Triggered(TutorialKeys::ChooseDriver)) << "a scene load is no new run";
}

TEST(TutorialControllerTest, AStepBuiltWithItsSceneHearsAFinishAfterTheController) {
    EngineHarness harness;
    engine::SceneManager::RegisterScene("Steps", 0, [](engine::Scene) {
        auto& object = engine::GameObject::Create("Welcome");
        object.SetActive(false);
        // The key is set while the object is inactive, so the step knows its block when it wakes.
        object.AddComponent<RecordingStep>().key = TutorialKeys::TutorialStart;
        object.SetActive(true);
    });
    engine::SceneManager::LoadScene("Steps");
    harness.StepFrames(1);
    auto* step = engine::FindObjectOfType<RecordingStep>();
    ASSERT_NE(step, nullptr);

    TutorialManager::Trigger(TutorialKeys::TutorialStart);
    TutorialManager::Finish(TutorialKeys::TutorialStart);
    EXPECT_EQ(step->finishes, 1);
    // The step reads LastFinishedBlock inside its own OnFinish. Finding this block there means the
    // controller had already recorded it, although the step was built with the scene.
    EXPECT_EQ(step->lastFinishedAtFinish, TutorialManager::Blocks().at(TutorialKeys::TutorialStart));
}

TEST(TutorialRecordTest, AMissingRecordIsReportedAndEveryQueryReadsFalse) {
    // An empty content folder leaves no record to load, while the rest of the engine starts as
    // usual.
    engine::testing::ScratchFolder empty;
    EngineHarness::Options options;
    options.engine.contentRoot = empty.Path();
    EngineHarness harness(options);
    // The capture is opened before the manager's first use, since the error is logged when the
    // record is looked for.
    engine::LogCapture log;

    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Tutorial Manager didn't found in Others/TutorialManager"));
    // An empty map, not a failure, is what lets the calls below answer false without a record.
    EXPECT_TRUE(TutorialManager::Blocks().empty());
    EXPECT_FALSE(TutorialManager::Trigger(TutorialKeys::TutorialStart));
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::TutorialStart));
    EXPECT_FALSE(TutorialManager::AnyFinished());
}

TEST(TutorialRecordTest, AFlagWhoseGuidDoesNotParseReadsFalseAndWritesNothing) {
    engine::testing::ScratchFolder content;
    // The record holds a single block under TutorialStart's key, 3645. Type 0 marks the triggered
    // flag and type 1 the finished one.
    content.Write("Others/TutorialManager.json",
                  R"({"blocks": [{"id": 3645, "key": 3645,
                                  "triggeredState": {"type": 0, "id": 3645, "guid": "not a guid"},
                                  "finishedState": {"type": 1, "id": 3645, "guid": ""}}]})");
    EngineHarness::Options options;
    options.engine.contentRoot = content.Path();
    EngineHarness harness(options);
    engine::LogCapture log;

    ASSERT_NE(TutorialManager::Instance(), nullptr);
    // Each error carries the flag's save key, so whoever edits the record can find the entry at
    // fault.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Triggered_3645"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Finished_3645"));
    // The trigger succeeds because neither flag reads as set, yet the flag stays false afterwards:
    // there is no variable to hold it.
    EXPECT_TRUE(TutorialManager::Trigger(TutorialKeys::TutorialStart)) << "nothing reads as set";
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::TutorialStart));
    EXPECT_FALSE(SaveController::dirty());
}

TEST(TutorialBlockTest, InitializeNumbersTheBlockAndDescribesItsTwoVariables) {
    EngineHarness harness;
    // Takes a copy, so the edits below do not reach the record that the manager holds.
    TutorialBlock block = *TutorialManager::Blocks().at(TutorialKeys::TutorialStart);
    block.order = 0;
    // The key is wiped so that ValidateKey has to restore it from what the block still holds.
    block.key = TutorialKeys::None;
    block.ValidateKey();
    EXPECT_EQ(block.Key(), TutorialKeys::TutorialStart);
    EXPECT_EQ(block.finishedState.SaveKey(), "Finished_3645");

    std::vector<VariableRev> variables;
    block.Initialize(0, variables);
    // The index passed is 0 and the order is 1, so blocks are numbered from one.
    EXPECT_EQ(block.Order(), 1);
    // The triggered variable has to come first, since the loop below compares by position.
    const std::vector<VariableRev> expected{
        VariableRev("Triggered_3645", "False", TypeData::Bool, "Tutorial", "Triggered 3645",
                    block.triggeredState.Guid()),
        VariableRev("Finished_3645", "False", TypeData::Bool, "Tutorial", "Finished 3645",
                    block.finishedState.Guid()),
    };
    // Stops the test on a mismatch, because the loop indexes both lists by the expected size.
    ASSERT_EQ(variables.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(variables[i], expected[i]) << variables[i].variableName;
        // Checked by itself, so a wrong description fails here whatever the equality above takes
        // in.
        EXPECT_EQ(variables[i].description, expected[i].description);
    }
}

}  // namespace
}  // namespace Quillmoss::testing
