/*
 * These tests fix the order in which components are awoken, enabled, started and updated, whether
 * they come from AddComponent, a prefab or a scene builder. Awake and OnEnable run at once on an
 * active object, but wait until the whole tree or scene is built when a builder is at work. Start
 * waits for the next frame and precedes the first frame call. Recorders write each callback to a
 * Journal, and comparing its lines in order is the main check.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Instantiate.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scene/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineHarness.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Checks in Awake that the builder finished: its field is set and its child exists.
class Panel : public Behaviour {
public:
    int rows = 0;
    // Starts at -1 so that an Awake that never ran can be told from one that saw rows still at 0.
    int rowsSeenInAwake = -1;
    bool sawChildInAwake = false;

protected:
    void Awake() override {
        rowsSeenInAwake = rows;
        sawChildInAwake = GetTransform().Find("Row") != nullptr;
    }
};

class Spawner : public Behaviour {
public:
    explicit Spawner(Journal& journal) : journal_(journal) {}

protected:
    void Update() override {
        // Spawns once only, so the second frame's journal holds nothing but the Start and Update
        // of the spawned object.
        if (!spawned_) {
            spawned_ = true;
            GameObject::Create("Spawned").AddComponent<StartRecorder>(journal_, "Spawned");
        }
    }

private:
    Journal& journal_;
    bool spawned_ = false;
};

class Early : public StartRecorder {
public:
    // Lower values run first, and components that declare no order fall between -10 and 10.
    static constexpr int kExecutionOrder = -10;
    using StartRecorder::StartRecorder;
};

class Late : public StartRecorder {
public:
    static constexpr int kExecutionOrder = 10;
    using StartRecorder::StartRecorder;
};

class UpdateOnly : public Behaviour {
protected:
    void Update() override {}
};

class Faulty : public Behaviour {
protected:
    // The exception's text must turn up in the logged error.
    void Update() override { throw std::runtime_error("broken part"); }
};

}  // namespace

TEST(Lifecycle, AddComponentAwakesAndEnablesAtOnceOnlyOnAnActiveObject) {
    Journal journal;
    EngineHarness harness;
    GameObject::Create("Active").AddComponent<Recorder>(journal, "A");
    EXPECT_THAT(journal.Take(), ElementsAre("A.Awake", "A.OnEnable"));

    GameObject& dormant = GameObject::Create("Dormant");
    // The object is put to sleep before the component is added, which postpones Awake until the
    // first activation.
    dormant.SetActive(false);
    dormant.AddComponent<Recorder>(journal, "D");
    EXPECT_THAT(journal.Take(), IsEmpty());
    dormant.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("D.Awake", "D.OnEnable"));
}

TEST(Lifecycle, InstantiateBuildsTheWholeTreeBeforeAwakeAndEnablesItInCreationOrder) {
    Journal journal;
    EngineHarness harness;
    Prefabs::Register("Popups/Panel", [&journal](GameObject& root) {
        root.AddComponent<Recorder>(journal, "Root");
        // The field is set after AddComponent returns, so Awake can see 3 only if it is held back
        // until the builder has finished.
        root.AddComponent<Panel>().rows = 3;
        root.CreateChild("Row").AddComponent<Recorder>(journal, "Row");
    });

    GameObject* copy = Instantiate("Popups/Panel");

    ASSERT_NE(copy, nullptr);
    // The copy is named after the last part of the prefab's path, with \"(Clone)\" added.
    EXPECT_EQ(copy->Name(), "Panel(Clone)");
    // Each component gets its Awake and OnEnable as a pair before the next one has its turn.
    EXPECT_THAT(journal.Take(), ElementsAre("Root.Awake", "Root.OnEnable", "Row.Awake", "Row.OnEnable"));
    const Panel* panel = copy->GetComponent<Panel>();
    EXPECT_EQ(panel->rowsSeenInAwake, 3);
    EXPECT_TRUE(panel->sawChildInAwake);
}

TEST(Lifecycle, APrefabInstantiatedByASceneBuilderAwakesWithTheRestOfTheScene) {
    Journal journal;
    EngineHarness harness;
    Prefabs::Register("Props/Lamp",
                      [&journal](GameObject& root) { root.AddComponent<StartRecorder>(journal, "Lamp"); });
    SceneManager::RegisterScene("Street", 2, [&journal](Scene) {
        Instantiate("Props/Lamp");
        // This line marks the moment Instantiate has returned. It comes first in the journal,
        // which proves that the lamp was not awoken inside the call.
        journal.Add("built lamp");
        GameObject::Create("Bench").AddComponent<StartRecorder>(journal, "Bench");
    });

    // The scene is loaded by the number it was registered with. Another test loads its scene by
    // name.
    SceneManager::LoadScene(2);

    EXPECT_THAT(journal.Take(),
                ElementsAre("built lamp", "Lamp.Awake", "Lamp.OnEnable", "Bench.Awake", "Bench.OnEnable"));
}

TEST(Lifecycle, InstantiateOfAnUnknownPrefabIsAnErrorAndNull) {
    EngineHarness harness;
    LogCapture log;
    // An unknown path is reported through the log and the return value, with no exception, so
    // callers have to check for null.
    EXPECT_EQ(Instantiate("Popups/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Popups/Missing"));
}

TEST(Lifecycle, EveryCreationStepOfALoadedSceneRunsBeforeAnyStart) {
    Journal journal;
    EngineHarness harness;
    SceneManager::RegisterScene("Station", 1, [&journal](Scene) {
        GameObject::Create("First").AddComponent<StartRecorder>(journal, "First");
        GameObject::Create("Second").AddComponent<StartRecorder>(journal, "Second");
    });

    SceneManager::LoadScene("Station");
    EXPECT_THAT(journal.Take(),
                ElementsAre("First.Awake", "First.OnEnable", "Second.Awake", "Second.OnEnable"));

    harness.StepFrames(1);
    // The steps go across all components in turn: both Starts come before either Update.
    EXPECT_THAT(journal.Take(), ElementsAre("First.Start", "Second.Start", "First.Update", "Second.Update"));
}

TEST(Lifecycle, StartPrecedesTheFirstUpdateAndAComponentMadeDuringUpdateStartsNextFrame) {
    Journal journal;
    EngineHarness harness;
    GameObject::Create("Spawner").AddComponent<Spawner>(journal);

    harness.StepFrames(1);
    // The new object is awoken and enabled inside the spawner's Update, but it joins the frame
    // calls only from the next frame, where Start comes first.
    EXPECT_THAT(journal.Take(), ElementsAre("Spawned.Awake", "Spawned.OnEnable"));
    harness.StepFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("Spawned.Start", "Spawned.Update"));
}

TEST(Lifecycle, ExecutionOrderThenCreationOrderDecidesStartAndFrameCalls) {
    Journal journal;
    EngineHarness harness;
    GameObject& object = GameObject::Create("Ordered");
    // Added in an order that matches neither the expected Start nor Update order. The two plain
    // recorders tie on execution order, so the one created first goes first.
    object.AddComponent<Late>(journal, "Late");
    object.AddComponent<StartRecorder>(journal, "Plain1");
    object.AddComponent<Early>(journal, "Early");
    object.AddComponent<StartRecorder>(journal, "Plain2");
    journal.Clear();

    harness.StepFrames(1);

    EXPECT_THAT(journal.Take(), ElementsAre("Early.Start", "Plain1.Start", "Plain2.Start", "Late.Start",
                                            "Early.Update", "Plain1.Update", "Plain2.Update", "Late.Update"));
}

TEST(Lifecycle, ADisabledComponentGetsNoStartOrFrameCallsUntilEnabled) {
    Journal journal;
    EngineHarness harness;
    auto& recorder = GameObject::Create("Switch").AddComponent<Recorder>(journal, "R");
    recorder.SetEnabled(false);
    // Disabling comes after AddComponent has already awoken and enabled the component, but before
    // any frame, so its Start is still owed.
    EXPECT_THAT(journal.Take(), ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable"));

    harness.StepFrames(2);
    EXPECT_THAT(journal.Take(), IsEmpty());

    recorder.SetEnabled(true);
    harness.StepFrames(1);
    // The postponed Start is delivered in the first frame after enabling, ahead of that frame's
    // fixed step, and Awake is not repeated.
    EXPECT_THAT(journal.Take(),
                ElementsAre("R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"));
}

TEST(Lifecycle, SetActiveRaisesDisableAndEnableDownTheTreeButNotBelowAnInactiveChild) {
    Journal journal;
    EngineHarness harness;
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<StartRecorder>(journal, "Parent");
    GameObject& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>(journal, "Child");
    GameObject& asleep = parent.CreateChild("Asleep");
    // Inactive in its own right before its recorder is added, so switching the parent off and on
    // must not wake it.
    asleep.SetActive(false);
    asleep.AddComponent<Recorder>(journal, "Asleep");
    journal.Clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched by the parent's change. Only its state in the hierarchy
    // follows, which is why it comes back by itself later.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_THAT(journal.Take(), ElementsAre("Child.OnDisable"));

    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("Parent.OnEnable", "Child.OnEnable"));
    EXPECT_FALSE(asleep.ActiveInHierarchy());
}

TEST(Lifecycle, FrameStepsATypeDoesNotOverrideAreNeverListed) {
    EngineHarness harness;
    GameObject::Create("Idle").AddComponent<UpdateOnly>();
    harness.StepFrames(1);

    const FrameCalls& calls = harness.Engine().GetFrameCalls();
    // The list holds the one component that overrides Update, and the steps it leaves alone have
    // no entries, so they cost no calls.
    EXPECT_EQ(calls.CountOf(FrameCall::Update), 1u);
    EXPECT_EQ(calls.CountOf(FrameCall::LateUpdate), 0u);
    EXPECT_EQ(calls.CountOf(FrameCall::FixedUpdate), 0u);
}

TEST(Lifecycle, AStepThatThrowsIsLoggedAndTheFrameGoesOn) {
    Journal journal;
    EngineHarness harness;
    GameObject::Create("Broken").AddComponent<Faulty>();
    // Created after the faulty object, so its Update comes later in the same frame and shows that
    // the throw did not end the loop.
    GameObject::Create("Healthy").AddComponent<StartRecorder>(journal, "Healthy");
    LogCapture log;

    harness.StepFrames(1);

    // The message names the step, the object and the exception's text.
    EXPECT_TRUE(log.Contains(LogType::Error, "Update of 'Broken' failed: broken part"));
    EXPECT_TRUE(journal.Has("Healthy.Update"));
}
