/*
 * These tests pin down when destruction takes effect. Destroy disables its target at once but
 * leaves the object in place until the end of the frame, while DestroyImmediate finishes before it
 * returns. Recorder components write each callback into a Journal, and the tests compare its lines
 * in order, clearing it first where the creation callbacks don't matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineHarness.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Once armed, destroys its target in its Update and notes what the target looks like afterwards.
class Destroyer : public Behaviour {
public:
    Destroyer(Journal& journal, GameObject& target) : journal_(journal), target_(&target) {}
    // A lower order runs earlier, so this Update comes before the target's own and can prevent it
    // in the same frame.
    static constexpr int kExecutionOrder = -1;
    bool armed = false;

protected:
    void Update() override {
        if (!armed || !target_) {
            return;
        }
        Destroy(*target_);
        journal_.Add(target_ ? "Destroyer.TargetStillThere" : "Destroyer.TargetGone");
    }

private:
    Journal& journal_;
    Ref<GameObject> target_;
};

}  // namespace

TEST(Destroy, IsDeferredToTheEndOfTheFrameDisablingAtOnceAfterWhichARefReadsNull) {
    // Declared before the harness so that it is destroyed after it: tearing the engine down still
    // makes recorders write to the journal.
    Journal journal;
    EngineHarness harness;
    GameObject& target = GameObject::Create("Target");
    target.AddComponent<Recorder>(journal, "Target");
    auto& destroyer = GameObject::Create("Destroyer").AddComponent<Destroyer>(journal, target);
    const Ref<GameObject> handle(&target);
    harness.StepFrames(1);
    journal.Clear();
    destroyer.armed = true;

    // The hook runs between the frame's updates and the deferred destruction, which shows that the
    // target can still be reached while rendering.
    harness.Engine().AddRenderHook(
        [&journal, &handle] { journal.Add(handle ? "Render.Alive" : "Render.Gone"); });
    harness.StepFrames(1);

    // The fixed step came before Destroyer's Update, so it is listed, but the target was disabled
    // before its own Update and LateUpdate, so neither appears.
    EXPECT_THAT(journal.Take(),
                ElementsAre("Target.FixedUpdate", "Target.OnDisable", "Destroyer.TargetStillThere",
                            "Render.Alive", "Target.OnDestroy"));
    EXPECT_FALSE(handle);
    // Passing true includes inactive objects, so null means the recorder is gone and not merely
    // disabled.
    EXPECT_EQ(FindObjectOfType<Recorder>(true), nullptr);
}

TEST(Destroy, DestroysChildrenBeforeTheirParentAndDisablesTheWholeTreeFirst) {
    Journal journal;
    EngineHarness harness;
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<Recorder>(journal, "Parent");
    parent.CreateChild("Child").AddComponent<Recorder>(journal, "Child");
    journal.Clear();

    DestroyImmediate(parent);

    EXPECT_THAT(journal.Take(),
                ElementsAre("Parent.OnDisable", "Child.OnDisable", "Child.OnDestroy", "Parent.OnDestroy"));
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST(Destroy, AComponentGoesAloneAndTheObjectStays) {
    Journal journal;
    EngineHarness harness;
    GameObject& object = GameObject::Create("Holder");
    auto& recorder = object.AddComponent<Recorder>(journal, "R");
    const Ref<Recorder> handle(&recorder);
    journal.Clear();

    Destroy(recorder);
    // The second call on an object already waiting to be destroyed changes nothing: one OnDisable
    // now and one OnDestroy later.
    Destroy(recorder);
    EXPECT_THAT(journal.Take(), ElementsAre("R.OnDisable"));
    EXPECT_TRUE(handle);

    harness.StepFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("R.OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // The one component left is the transform.
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST(Destroy, AComponentNeverAwokenGetsNoOnDestroy) {
    Journal journal;
    EngineHarness harness;
    GameObject& dormant = GameObject::Create("Dormant");
    // Deactivated before the component is added, so Awake never runs and there is nothing for
    // OnDestroy to pair with.
    dormant.SetActive(false);
    dormant.AddComponent<Recorder>(journal, "R");

    DestroyImmediate(dormant);

    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST(Destroy, TheTransformCannotBeDestroyedAlone) {
    EngineHarness harness;
    GameObject& object = GameObject::Create("Solid");
    LogCapture log;

    DestroyImmediate(object.GetTransform());

    EXPECT_TRUE(log.Contains(LogType::Error, "transform of 'Solid'"));
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST(Destroy, TearingTheEngineDownDisablesAndDestroysEverything) {
    Journal journal;
    {
        // The inner scope ends the engine while the journal is still alive to be read.
        EngineHarness harness;
        GameObject::Create("Left").AddComponent<Recorder>(journal, "Left");
        journal.Clear();
    }
    EXPECT_THAT(journal.Take(), ElementsAre("Left.OnDisable", "Left.OnDestroy"));
}
