/*
 * Runs the script commands that steer the tutorial, and a ready-made step, against the block
 * record that the fixture's harness brings up. A command is added to a scene object, given its
 * fields and executed; the tests look separately at whether the script may go on and at when the
 * effect lands, since a delayed command lets the script go on at once. Flags are read back through
 * TutorialManager, and errors through a log capture.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/tutorial/BasicTutorialBlock.h"
#include "shell/tutorial/CallTutorialBlockFunction.h"
#include "shell/tutorial/SetTutorialBlockState.h"
#include "shell/tutorial/TutorialBlockFunctions.h"
#include "tests/shell/tutorial/TutorialFixture.h"

namespace Quillmoss::testing {
namespace {

// A step of the game's kind, whose operations the scripts call by name.
class StandInStep : public TutorialBlockBase {
public:
    // Counts calls, so a test can see both that the registered method ran and that it waited for
    // the delay.
    int drags = 0;
    void MoveHandToDragScreen() { ++drags; }
    // Does nothing; it is here to be registered by name, alone or beside the other method.
    void EndOfStep() {}
};

class TutorialCommandsTest : public TutorialTest {
protected:
    template <class T>
    T& MakeCommand() {
        return script.AddComponent<T>();
    }

    // Enters the command and says whether its block was let go on before it returned.
    static bool EnterContinues(storyweave::Command& command) {
        bool continued = false;
        // The callback refers to a local variable, so this helper suits only commands that call
        // back inside Execute or not at all.
        command.Execute([&continued] { continued = true; });
        return continued;
    }

    // The base fixture, with its harness, is built before this member, so the harness is there
    // when the object is created.
    engine::GameObject& script = engine::GameObject::Create("Flowchart");
};

TEST_F(TutorialCommandsTest, SetTutorialBlockStateGoesOnAtOnceAndActsAfterItsDelayOfGameTime) {
    auto& command = MakeCommand<SetTutorialBlockState>();
    // The state field keeps its default here, which triggers the block.
    command.key = TutorialKeys::TutorialStart;
    command.delay = 1.0f;
    EXPECT_TRUE(EnterContinues(command));
    // The checks fall at 0.9 and 1.1 seconds, either side of the one-second delay.
    harness.StepSeconds(0.9);
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::TutorialStart));
    harness.StepSeconds(0.2);
    EXPECT_TRUE(TutorialManager::Triggered(TutorialKeys::TutorialStart));

    command.delay = 0.0f;
    command.state = SetTutorialBlockState::BlockState::Finish;
    // With no delay the finish lands inside Execute, so no frame is stepped before the flag is
    // read. The block can finish because the first half of the test left it triggered.
    EXPECT_TRUE(EnterContinues(command));
    EXPECT_TRUE(TutorialManager::Finished(TutorialKeys::TutorialStart));
}

TEST_F(TutorialCommandsTest, SetTutorialBlockStateFinishOnABlockNotRunningChangesNothing) {
    int finishes = 0;
    // The counter catches an onFinish that is raised even though both flags stay as they were.
    TutorialManager::Blocks().at(TutorialKeys::ChooseDriver)->onFinish += [&finishes] { ++finishes; };
    auto& command = MakeCommand<SetTutorialBlockState>();
    command.key = TutorialKeys::ChooseDriver;
    command.state = SetTutorialBlockState::BlockState::Finish;
    command.Execute();
    EXPECT_FALSE(TutorialManager::Finished(TutorialKeys::ChooseDriver));
    EXPECT_FALSE(TutorialManager::Triggered(TutorialKeys::ChooseDriver));
    EXPECT_EQ(finishes, 0);
}

TEST_F(TutorialCommandsTest, SetTutorialBlockStateTriggersPastARunningBlock) {
    // This block is left running for the whole test; it is what would make the manager's own
    // Trigger wait.
    ASSERT_TRUE(TutorialManager::Trigger(TutorialKeys::TutorialStart));
    FinishAll({TutorialKeys::TrainArrive});
    auto& command = MakeCommand<SetTutorialBlockState>();
    command.key = TutorialKeys::TrainLayoutPurchase;
    command.Execute();
    // Two blocks run: the script's trigger is not queued as the manager's is.
    EXPECT_TRUE(TutorialManager::Triggered(TutorialKeys::TrainLayoutPurchase));
    EXPECT_TRUE(TutorialManager::Triggered(TutorialKeys::TutorialStart));
}

TEST_F(TutorialCommandsTest, CallTutorialBlockFunctionCallsARegisteredMethodOfTheScenesStep) {
    // The registered name is the one scripts use and need not match the C++ type: here StandInStep
    // answers to NextTravelBlock.
    TutorialBlockFunctions::Register<StandInStep>(
        "NextTravelBlock", {{"MoveHandToDragScreen", &StandInStep::MoveHandToDragScreen},
                            {"EndOfStep", &StandInStep::EndOfStep}});
    // The command is given only names, so it has to find this component in the scene by itself.
    auto& step = engine::GameObject::Create("NextTravel").AddComponent<StandInStep>();
    auto& command = MakeCommand<CallTutorialBlockFunction>();
    command.blockType = "NextTravelBlock";
    command.blockFunction = "MoveHandToDragScreen";
    command.delay = 0.5f;
    EXPECT_EQ(command.GetSummary(), "NextTravelBlock: MoveHandToDragScreen");

    EXPECT_TRUE(EnterContinues(command));
    EXPECT_EQ(step.drags, 0);
    harness.StepSeconds(0.6);
    EXPECT_EQ(step.drags, 1);
}

TEST_F(TutorialCommandsTest, CallTutorialBlockFunctionReachesNothingUnregisteredAndSaysWhy) {
    // MoveHandToDragScreen is left out although the class has it. The last case below relies on
    // that: what counts is the registered table, not the class.
    TutorialBlockFunctions::Register<StandInStep>("NextTravelBlock",
                                                  {{"EndOfStep", &StandInStep::EndOfStep}});
    auto& command = MakeCommand<CallTutorialBlockFunction>();
    // Until a block type and function are chosen the summary is blank, without a stray separator.
    EXPECT_EQ(command.GetSummary(), "");
    struct Case {
        const char* type;
        const char* function;
        bool withStep;
        const char* error;
    };
    // The first case has a step in the scene but an unknown type name, the second a known type but
    // no step, and the third both of these but a method that is not in the table. The first two
    // share one wording of the error.
    for (const Case& c :
         {Case{"UnknownBlock", "EndOfStep", true, "There's no object in the scene of the type UnknownBlock"},
          Case{"NextTravelBlock", "EndOfStep", false,
               "There's no object in the scene of the type NextTravelBlock"},
          Case{"NextTravelBlock", "MoveHandToDragScreen", true,
               "The type NextTravelBlock has no method MoveHandToDragScreen"}}) {
        engine::GameObject* step = nullptr;
        if (c.withStep) {
            step = &engine::GameObject::Create("Step");
            step->AddComponent<StandInStep>();
        }
        // A new capture for each case keeps one case's error from satisfying the next.
        engine::LogCapture log;
        command.blockType = c.type;
        command.blockFunction = c.function;
        command.Execute();
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.type << "." << c.function;
        if (step != nullptr) {
            // No frame runs between cases, so an ordinary Destroy would leave this step in the
            // scene for the second case, which needs there to be none.
            engine::DestroyImmediate(*step);
        }
    }
}

TEST_F(TutorialCommandsTest, ABasicStepShowsItsObjectsWhileItsBlockRunsAndItsButtonFinishesIt) {
    auto& shown = engine::GameObject::Create("Hint");
    shown.SetActive(false);
    auto& buttonObject = engine::GameObject::Create("Ok");
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& object = engine::GameObject::Create("Welcome");
    // The object sleeps while its fields are set, so the step wakes with its key, button and
    // objects already in place.
    object.SetActive(false);
    auto& step = object.AddComponent<BasicTutorialBlock>();
    step.key = TutorialKeys::TutorialStart;
    step.okButton = &button;
    step.objectsToShow = {&shown};
    object.SetActive(true);
    harness.StepFrames(1);

    TutorialManager::Trigger(TutorialKeys::TutorialStart);
    EXPECT_TRUE(shown.ActiveSelf());
    button.Press();
    EXPECT_TRUE(TutorialManager::Finished(TutorialKeys::TutorialStart));
    EXPECT_FALSE(shown.ActiveSelf());
}

}  // namespace
}  // namespace Quillmoss::testing
