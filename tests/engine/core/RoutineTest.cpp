/*
 * Checks when routines resume, in which order, and when their coroutine frames are freed. The
 * routine functions near the top write "what@frame" lines through a Runner; a test starts them on
 * it, steps the harness and compares the journal. The journal is declared before the harness so
 * that it outlives the behaviours holding a reference to it. Where freeing matters, the routine
 * carries a FrameToken, whose live count tells whether its frame still exists.
 */
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/time/Time.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineHarness.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Counts live instances, to show a routine's frame (and what it holds) is freed.
struct FrameToken {
    // One count for the whole program: a token left alive by one test would upset the numbers in
    // the next.
    static inline int alive = 0;
    FrameToken() { ++alive; }
    // Declaring the copy constructor leaves the type without a move constructor, so passing a
    // token on into a coroutine frame also comes through here and every destruction is matched by
    // a count.
    FrameToken(const FrameToken&) { ++alive; }
    ~FrameToken() { --alive; }
};

// Runs whatever routine a test gives it; notes into the journal with the frame number.
class Runner : public Behaviour {
public:
    explicit Runner(Journal& journal) : journal_(journal) {}

    // Before the first stepped frame the count is 0, so a note made while starting reads "begin@0"
    // and one made in the first frame "tick@1".
    void Note(const std::string& what) { journal_.Add(what + "@" + std::to_string(Time::FrameCount())); }

private:
    Journal& journal_;
};

// The body runs up to its first wait inside StartRoutine, so "begin" is noted before any frame is
// stepped.
Routine WaitThenNote(Runner& runner, double seconds) {
    runner.Note("begin");
    co_await WaitForSeconds(seconds);
    runner.Note("resumed");
}

// The token is taken by value so that it lives in the coroutine frame. The loop has no end, so the
// count drops only when something from outside destroys that frame.
Routine Forever(Runner& runner, FrameToken) {
    while (true) {
        co_await NextFrame{};
        runner.Note("tick");
    }
}

Routine Child(Runner& runner) {
    runner.Note("child begins");
    co_await NextFrame{};
    runner.Note("child ends");
}

Routine Parent(Runner& runner) {
    runner.Note("parent begins");
    // The child runs to its own first wait straight away, within the same frame number as the
    // parent's first note.
    co_await Child(runner);
    runner.Note("parent goes on");
}

Routine Throws(Runner& runner) {
    co_await NextFrame{};
    runner.Note("about to throw");
    throw std::runtime_error("bad step");
}

// Both the routine and its condition keep a reference, so the caller's variable must live as long
// as the wait, and a later change to it is seen.
Routine WaitsForFlag(Runner& runner, const bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
    runner.Note("flag");
}

Routine AtEndOfFrame(Runner& runner) {
    co_await WaitForEndOfFrame{};
    runner.Note("end of frame");
}

Routine OnFixedSteps(Runner& runner, int steps) {
    for (int i = 0; i < steps; ++i) {
        // This can resume more than once under one frame number, as a long frame holds several
        // fixed steps.
        co_await WaitForFixedUpdate{};
        runner.Note("fixed");
    }
}

Routine WaitRealtime(Runner& runner, double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    runner.Note("real");
}

Routine AwaitsHandle(Runner& runner, RoutineHandle other) {
    co_await other;
    runner.Note("other ended");
}

struct SecondsCase {
    double wait;
    double frame;
    // The frame number in which the note is expected, counted from 1 for the first stepped frame.
    int resumeFrame;
};

class WaitForSecondsFrames : public ::testing::TestWithParam<SecondsCase> {};

}  // namespace

TEST_P(WaitForSecondsFrames, ResumesInTheFirstFrameWhoseTimeReachesTheWait) {
    const SecondsCase c = GetParam();
    Journal journal;
    EngineHarness harness;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);

    runner.StartRoutine(WaitThenNote(runner, c.wait));
    EXPECT_THAT(journal.lines, ElementsAre("begin@0"));

    // Steps two frames past the expected one, so a routine that resumed late or twice would show
    // in the journal.
    harness.StepFrames(c.resumeFrame + 2, c.frame);
    EXPECT_THAT(journal.Take(), ElementsAre("begin@0", "resumed@" + std::to_string(c.resumeFrame)));
}

// A wait of 1.0 with frames of 0.3 has seen 0.9 after three frames and 1.2 after four, hence 4.
// Ten additions of 0.1 fall just short of 1.0 in floating point, yet frame 10 is still expected. A
// wait of 0 costs one frame.
INSTANTIATE_TEST_SUITE_P(Routines, WaitForSecondsFrames,
                         ::testing::Values(SecondsCase{1.0, 0.25, 4}, SecondsCase{1.0, 0.3, 4},
                                           SecondsCase{1.0, 0.1, 10}, SecondsCase{0.0, 0.5, 1},
                                           SecondsCase{2.0, 1.0 / 60.0, 120}));

TEST(Routines, EndWithTheirOwnersDeactivationAndFreeTheirFrames) {
    Journal journal;
    EngineHarness harness;
    GameObject& object = GameObject::Create("Runner");
    auto& runner = object.AddComponent<Runner>(journal);
    runner.StartRoutine(Forever(runner, FrameToken{}));
    harness.StepFrames(2);
    EXPECT_EQ(FrameToken::alive, 1);

    // Ends the routine within the call: the token is gone before another frame is stepped.
    object.SetActive(false);
    EXPECT_EQ(FrameToken::alive, 0);
    EXPECT_EQ(harness.Engine().GetRoutines().RunningCount(), 0u);
    // Activating the object again does not bring the routine back, so the two frames after it add
    // no ticks.
    object.SetActive(true);
    harness.StepFrames(2);
    EXPECT_THAT(journal.Take(), ElementsAre("tick@1", "tick@2"));
}

TEST(Routines, KeepRunningWhileTheirBehaviourIsMerelyDisabledAndEndWhenItIsDestroyed) {
    Journal journal;
    EngineHarness harness;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);
    runner.StartRoutine(Forever(runner, FrameToken{}));

    // Disabling the behaviour alone leaves its object active, and the routine still ticks in the
    // next frame.
    runner.SetEnabled(false);
    harness.StepFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("tick@1"));

    // The frame is freed during this call, not at the end of a later frame.
    Destroy(runner);
    EXPECT_EQ(FrameToken::alive, 0);
    harness.StepFrames(1);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(Routines, CannotStartOnAnInactiveObject) {
    Journal journal;
    EngineHarness harness;
    GameObject& object = GameObject::Create("Runner");
    auto& runner = object.AddComponent<Runner>(journal);
    object.SetActive(false);
    // Set up before the refused start so that the error it logs is caught.
    LogCapture log;

    // The coroutine frame, with its copy of the token, already exists when the start is refused.
    // The count of 0 below shows that the refusal frees it too.
    const RoutineHandle handle = runner.StartRoutine(Forever(runner, FrameToken{}));

    EXPECT_FALSE(handle);
    EXPECT_EQ(FrameToken::alive, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "inactive"));
}

TEST(Routines, StopRoutineEndsOneAndStopAllEndsTheRest) {
    Journal journal;
    EngineHarness harness;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);
    const RoutineHandle first = runner.StartRoutine(Forever(runner, FrameToken{}));
    runner.StartRoutine(Forever(runner, FrameToken{}));

    // Two routines of the same function are running, and the handle picks out one, so one token
    // stays.
    runner.StopRoutine(first);
    EXPECT_EQ(FrameToken::alive, 1);
    EXPECT_FALSE(harness.Engine().GetRoutines().IsRunning(first));
    runner.StopAllRoutines();
    EXPECT_EQ(FrameToken::alive, 0);
}

TEST(Routines, AnAwaitedRoutineRunsAsAPartAndTheAwaitingOneGoesOnWhenItEnds) {
    Journal journal;
    EngineHarness harness;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);

    runner.StartRoutine(Parent(runner));
    // The child ends in frame 1 and the parent goes on in that same frame, without waiting for
    // another. The second frame shows that nothing more follows.
    harness.StepFrames(2);

    EXPECT_THAT(journal.Take(),
                ElementsAre("parent begins@0", "child begins@0", "child ends@1", "parent goes on@1"));
}

TEST(Routines, AwaitingAHandleResumesOnceThatRoutineEnds) {
    Journal journal;
    EngineHarness harness;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);
    const RoutineHandle waiting = runner.StartRoutine(WaitThenNote(runner, 0.5));

    runner.StartRoutine(AwaitsHandle(runner, waiting));
    // A wait of 0.5 ends in the second frame of 0.25. The routine awaiting the handle goes on in
    // that frame too, after the one it waited for.
    harness.StepFrames(3, 0.25);

    EXPECT_THAT(journal.Take(), ElementsAre("begin@0", "resumed@2", "other ended@2"));
}

TEST(Routines, WaitUntilGoesOnAtOnceWhenTrueElseChecksEveryFrame) {
    Journal journal;
    EngineHarness harness;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);
    bool flag = true;
    // The condition already holds, so the routine runs to its end inside StartRoutine, with no
    // frame stepped.
    runner.StartRoutine(WaitsForFlag(runner, flag));
    EXPECT_THAT(journal.Take(), ElementsAre("flag@0"));

    flag = false;
    runner.StartRoutine(WaitsForFlag(runner, flag));
    // Frames 1 and 2 find the flag false; it is set between frames, so the check in frame 3 is the
    // first to pass.
    harness.StepFrames(2);
    flag = true;
    harness.StepFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("flag@3"));
}

TEST(Routines, EndOfFrameFixedStepAndRealTimeWaits) {
    Journal journal;
    EngineHarness harness;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);
    // With time scaled to 0 the wait in game seconds makes no progress, while the real-time wait
    // of 0.1 ends after two frames of 0.05.
    Time::SetTimeScale(0.0f);
    runner.StartRoutine(WaitThenNote(runner, 0.1));
    runner.StartRoutine(WaitRealtime(runner, 0.1));
    harness.StepFrames(2, 0.05);
    EXPECT_THAT(journal.Take(), ElementsAre("begin@0", "real@2"));

    // The first routine is still waiting for 0.1 of scaled time. The one frame of 0.05 below is
    // too short for it, which is why "resumed" is not among the expected notes.
    Time::SetTimeScale(1.0f);
    runner.StartRoutine(AtEndOfFrame(runner));
    runner.StartRoutine(OnFixedSteps(runner, 3));
    harness.StepFrames(1, 0.05);
    // Two fixed steps fit into this frame and both come before its end; the routine asked for
    // three and is left waiting for the last.
    EXPECT_THAT(journal.Take(), ElementsAre("fixed@3", "fixed@3", "end of frame@3"));
}

TEST(Routines, AnExceptionEndsTheRoutineWithALoggedError) {
    Journal journal;
    EngineHarness harness;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);
    LogCapture log;

    runner.StartRoutine(Throws(runner));
    // The exception is thrown in frame 1 and does not leave StepFrames; the second frame shows
    // that the routine is not resumed again.
    harness.StepFrames(2);

    EXPECT_THAT(journal.Take(), ElementsAre("about to throw@1"));
    EXPECT_TRUE(log.Contains(LogType::Error, "bad step"));
    EXPECT_EQ(harness.Engine().GetRoutines().RunningCount(), 0u);
}

TEST(Routines, FramesStillWaitingAreFreedWithTheEngine) {
    {
        // The inner scope destroys the harness while the routine is still suspended, so the count
        // after it shows what the engine's teardown freed.
        Journal journal;
        EngineHarness harness;
        auto& runner = GameObject::Create("Runner").AddComponent<Runner>(journal);
        runner.StartRoutine(Forever(runner, FrameToken{}));
        EXPECT_EQ(FrameToken::alive, 1);
    }
    EXPECT_EQ(FrameToken::alive, 0);
}
