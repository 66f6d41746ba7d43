/*
 * Drives popup animators frame by frame and compares the state they play, the scale they write,
 * the journal of their states, the events they raise and the faults they log. A test sets a
 * parameter or calls Play, lets the harness run frames and then reads the result, because the
 * animator moves on during a frame, after Update and before LateUpdate. The expected times rest on
 * the clip of the open state lasting 0.5 s, so 0.25 s reads as a normalized time of 0.5.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/time/Time.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the animation events it handles and keeps the last one.
class EventListener final : public Behaviour {
public:
    void Handle(const AnimationEvent& event) {
        lines.push_back(event.functionName);
        last = event;
    }
    void Tick() { ++ticks; }

    std::vector<std::string> lines;
    AnimationEvent last;
    int ticks = 0;
};

float ScaleX(const Animator& animator) {
    return animator.GetTransform().LocalScale().x;
}

// The popup leaves hidden by the trigger and leaves open by its exit time. At 0.6 s, open has used
// up 0.5 s, and the remaining 0.1 s must already count in shown, at every frame length.
TEST_F(AnimatorTest, ATriggerOpensAndTheExitTimeMovesOnWhateverTheFrameLength) {
    for (const double frame : {1.0 / 60.0, 0.1, 0.3}) {
        Animator& animator = MakePopup();
        // One frame without a trigger: the default state must hold.
        harness.StepFrames(1, frame);
        EXPECT_EQ(StateName(animator), "hidden");

        animator.SetTrigger("open");
        harness.StepSeconds(0.25, frame / 2);
        EXPECT_EQ(StateName(animator), "open") << frame;
        EXPECT_NEAR(ScaleX(animator), 0.5f, 1e-4f) << frame;
        EXPECT_FALSE(animator.GetBool("open")) << "the transition uses the trigger up";

        harness.StepSeconds(0.35, frame);
        EXPECT_EQ(StateName(animator), "shown") << frame;
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f) << frame;
        EXPECT_FLOAT_EQ(ScaleX(animator), 1.0f) << "the clip's last value stays";
        EXPECT_THAT(JournalOf(animator), ElementsAre("enter:open", "exit:open")) << frame;
        // Each round ends its popup and runs a frame, so that the next round starts with an
        // animator of its own.
        Destroy(animator.GetGameObject());
        harness.StepFrames(1);
    }
}

TEST_F(AnimatorTest, PlayForcesAStateAndTheLeftOneHearsItsExit) {
    Animator& animator = MakePopup();
    animator.SetTrigger("open");
    harness.StepSeconds(0.25);

    animator.Play("close");
    EXPECT_EQ(StateName(animator), "open") << "Play takes effect at the next advance";
    harness.StepFrames(1);
    EXPECT_EQ(StateName(animator), "close");
    // Play uses no transition, yet the state left by force still reports its exit before the new
    // one reports its entry.
    EXPECT_THAT(JournalOf(animator), ElementsAre("enter:open", "exit:open", "enter:close"));

    // Again by the hash of its full name, half-way in: the same state is left and entered anew.
    animator.Play(Animator::StringToHash("Base Layer.close"), 0, 0.5f);
    // A frame of zero length applies the pending Play without moving time, so the clip is read at
    // exactly the requested half.
    harness.StepFrames(1, 0.0);
    EXPECT_THAT(JournalOf(animator),
                ElementsAre("enter:open", "exit:open", "enter:close", "exit:close", "enter:close"));
    EXPECT_NEAR(ScaleX(animator), 0.5f, 1e-4f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.close"));

    EXPECT_NE(animator.GetBehaviour<JournalLink>(), nullptr);
    EXPECT_EQ(animator.GetBehaviours<JournalLink>().size(), 2U) << "one per state that names it";
}

TEST_F(AnimatorTest, EventsCallTheHandlersRegisteredByNameOncePerPass) {
    // At 0.25 s a frame is longer than one 0.2 s loop of spin and can pass two events, such as
    // those at 0.3 and 0.5 s; at 1/60 s many frames pass none. Both must give the same calls.
    for (const double frame : {1.0 / 60.0, 0.25}) {
        Animator& animator = MakePopup();
        auto& listener = animator.GetGameObject().AddComponent<EventListener>();
        for (const char* name : {"OpenEnded", "CloseStarted"}) {
            animator.AddEventHandler(name,
                                     Action<const AnimationEvent&>::Bind(&listener, &EventListener::Handle));
        }
        animator.AddEventHandler("Tick", Action<>::Bind(&listener, &EventListener::Tick));

        animator.SetTrigger("open");
        harness.StepSeconds(0.75, frame);
        animator.SetTrigger("close");
        harness.StepSeconds(0.75, frame);
        EXPECT_THAT(listener.lines, ElementsAre("OpenEnded", "CloseStarted")) << frame;
        EXPECT_EQ(listener.last.stringParameter, "bye");
        EXPECT_FLOAT_EQ(listener.last.floatParameter, 0.5f);
        EXPECT_EQ(listener.last.intParameter, 7);

        // A looping clip's event comes in every loop: at 0.1, 0.3, 0.5, 0.7 and 0.9 s.
        animator.Play("spin");
        harness.StepSeconds(1.0, frame);
        EXPECT_EQ(listener.ticks, 5) << frame;
        Destroy(animator.GetGameObject());
        harness.StepFrames(1);
    }
}

TEST_F(AnimatorTest, AnEventNobodyHandlesIsReportedAndARemovedHandlerIsNotCalled) {
    Animator& animator = MakePopup();
    auto& listener = animator.GetGameObject().AddComponent<EventListener>();
    const auto handler = Action<const AnimationEvent&>::Bind(&listener, &EventListener::Handle);
    animator.AddEventHandler("OpenEnded", handler);
    EXPECT_TRUE(animator.RemoveEventHandler("OpenEnded", handler));
    EXPECT_FALSE(animator.RemoveEventHandler("OpenEnded", handler));

    const LogCapture log;
    animator.SetTrigger("open");
    // 0.6 s goes past the end of the 0.5 s clip, so OpenEnded is raised with no handler left for
    // it.
    harness.StepSeconds(0.6);
    EXPECT_THAT(listener.lines, IsEmpty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "nothing handles the animation event 'OpenEnded'"));
}

// Sets a trigger in its Update and notes, in its LateUpdate, what the animator plays by then.
class SameFrameWatcher final : public Behaviour {
public:
    std::string seenInLateUpdate;
    Ref<Animator> animator;

protected:
    // Runs in every frame, which is why the test disables the watcher once the same-frame check is
    // done.
    void Update() override { animator->SetTrigger("open"); }
    void LateUpdate() override { seenInLateUpdate = StateName(*animator); }
};

TEST_F(AnimatorTest, AnimatorsAdvanceAfterUpdateOnScaledTime) {
    // Made first, so that only the animator's own place in the frame puts it ahead of this LateUpdate.
    auto& watcher = GameObject::Create("Watcher").AddComponent<SameFrameWatcher>();
    Animator& animator = MakePopup();
    watcher.animator = &animator;
    harness.StepFrames(1);
    EXPECT_EQ(watcher.seenInLateUpdate, "open") << "a trigger set in Update is taken in the same frame";
    watcher.SetEnabled(false);

    const float before = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    // With a time scale of 0, a second of frames passes and the animator's own time must not move
    // at all.
    Time::SetTimeScale(0.0f);
    harness.StepSeconds(1.0);
    EXPECT_EQ(StateName(animator), "open");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before);

    animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // The time scale is still 0; 0.2 s of unscaled time over the 0.5 s clip adds 0.4.
    harness.StepSeconds(0.2);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before + 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, AnInactiveAnimatorStandsStillAndStartsAgainAtItsDefaults) {
    Animator& animator = MakePopup();
    animator.SetBool("ready", true);
    animator.SetTrigger("open");
    harness.StepSeconds(0.25);

    animator.GetGameObject().SetActive(false);
    harness.StepSeconds(1.0);
    EXPECT_EQ(StateName(animator), "open");
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    animator.GetGameObject().SetActive(true);
    // Checked before a frame runs: reactivation itself returns the state and the parameters to the
    // controller's defaults.
    EXPECT_EQ(StateName(animator), "hidden");
    EXPECT_FALSE(animator.GetBool("ready"));
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.0f);
    EXPECT_EQ(animator.GetInteger("taps"), 3);
    harness.StepSeconds(1.0);
    EXPECT_EQ(StateName(animator), "hidden");
    EXPECT_THAT(JournalOf(animator), ElementsAre("enter:open")) << "switching off leaves without an exit";

    // Kept state: it goes on where it stood.
    animator.SetKeepStateOnDisable(true);
    animator.SetTrigger("open");
    harness.StepSeconds(0.25);
    // Disabling just the component counts as switching off too. The 0.25 s before it and the 0.1 s
    // after it add up to 0.35 s, or 0.7 of the clip.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    harness.StepSeconds(0.1);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersOfAnotherTypeOrMissingAreReportedAndChangeNothing) {
    Animator& animator = MakePopup();
    const LogCapture log;
    // Each of the three calls is refused with one warning: open is a trigger, taps is an integer,
    // and nothing is not a parameter. Had the first one set the trigger, the popup would leave
    // hidden in the frame below.
    animator.SetBool("open", true);
    animator.SetFloat("taps", 1.0f);
    animator.SetTrigger("nothing");
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    EXPECT_EQ(animator.GetInteger("taps"), 3);
    harness.StepFrames(1);
    EXPECT_EQ(StateName(animator), "hidden");

    animator.SetInteger(Animator::StringToHash("taps"), 9);
    EXPECT_EQ(animator.GetInteger("taps"), 9);
    animator.SetTrigger("close");
    animator.ResetTrigger("close");
    EXPECT_FALSE(animator.GetBool("close"));
}

TEST_F(AnimatorTest, AControllerNamingMissingPartsIsAnErrorAndPlaysWhatItHas) {
    // Each faulty entry matches a message in the list below. The third transition applies Greater
    // to a trigger, which has no number to compare; the fourth has nothing that could start it;
    // the fifth is sound and must survive the faults around it.
    folder.Write("Animators/Broken.json", R"({
      "parameters": [{"name": "go", "type": "Trigger"}, {"name": "odd", "type": "Vector"}],
      "layers": [{"name": "Base Layer", "defaultState": "missing",
        "states": [
          {"name": "first", "clip": "Animations/Nowhere", "behaviours": ["NoSuchBehaviour"],
           "transitions": [{"to": "nowhere", "conditions": [{"parameter": "go", "mode": "If"}]},
                           {"to": "second", "conditions": [{"parameter": "absent", "mode": "If"}]},
                           {"to": "second", "conditions": [{"parameter": "go", "mode": "Greater"}]},
                           {"to": "second"},
                           {"to": "second", "conditions": [{"parameter": "go", "mode": "If"}]}]},
          {"name": "second"}]}]})");
    // Opened before the component is added, because adding it with a path loads the controller and
    // reports the faults.
    const LogCapture log;
    auto& animator = GameObject::Create("Broken").AddComponent<Animator>("Animators/Broken");

    for (const char* fault :
         {"unknown type 'Vector'", "missing default state 'missing'", "missing clip",
          "missing state 'nowhere'", "missing parameter 'absent'", "does not fit its type",
          "neither conditions nor an exit time", "'NoSuchBehaviour', which is not registered"}) {
        EXPECT_TRUE(log.Contains(LogType::Error, fault)) << fault;
    }
    harness.StepFrames(1);
    // With the default state missing, the layer falls back to its first state.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("first"));
    animator.SetTrigger("go");
    harness.StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("second")) << "the sound transition stays";

    animator.Play("nowhere");
    EXPECT_TRUE(log.Contains(LogType::Error, "there is no state 'nowhere' to play"));
    // A failed load leaves no layers: the earlier controller is not kept.
    animator.SetController("Animators/Absent");
    EXPECT_TRUE(log.Contains(LogType::Error, "no animator controller at 'Animators/Absent'"));
    EXPECT_EQ(animator.LayerCount(), 0);
}

}  // namespace
}  // namespace engine::testing
