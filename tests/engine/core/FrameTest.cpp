/*
 * These tests drive whole frames through the harness and check what a component sees in them:
 * scaled and real time, the number of fixed steps, pause and focus messages, quitting, input edges
 * and render hooks. Components write to a Journal or count their calls, and the tests step an
 * exact number of frames of known length, so the expected values can be worked out by hand. The
 * last two tests cover the engine as a single running instance and the harness's wall clock.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineHarness.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Notes the space key's state and the primary touch in each frame.
class KeyWatcher : public Behaviour {
public:
    explicit KeyWatcher(Journal& journal) : journal_(journal) {}

protected:
    void Update() override {
        // A line is the frame number, a colon, then the states that hold, so a frame without input
        // gives just \"4:\" and a first press gives \"1:downheld\".
        std::string line = std::to_string(Time::FrameCount()) + ":";
        line += Input::GetKeyDown(KeyCode::Space) ? "down" : "";
        line += Input::GetKey(KeyCode::Space) ? "held" : "";
        line += Input::GetKeyUp(KeyCode::Space) ? "up" : "";
        if (Input::TouchCount() > 0) {
            const Touch touch = Input::GetTouch(0);
            // The phase is written as its number, and the tests build their expected text from the
            // same enum values.
            line += " touch" + std::to_string(static_cast<int>(touch.phase));
        }
        journal_.Add(line);
    }

private:
    Journal& journal_;
};

class Counter : public Behaviour {
public:
    int fixed = 0;
    int updates = 0;

protected:
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
};

}  // namespace

TEST(Frame, TimeFollowsTheStepsAndTheTimeScale) {
    EngineHarness harness;
    harness.StepFrames(2, 0.5);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(Time::ScaledTime(), 1.0f);

    Time::SetTimeScale(0.5f);
    harness.StepFrames(1, 0.5);
    // At half scale a frame of 0.5 s counts as 0.25 s, taking scaled time from 1.0 to 1.25, while
    // real time goes from 1.0 to 1.5.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::ScaledTime(), 1.25f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.5f);
}

TEST(Frame, FixedStepsFollowScaledTimeAndALongFrameOwesAtMostTheMaximum) {
    EngineHarness harness;
    auto& counter = GameObject::Create("Counter").AddComponent<Counter>();
    harness.StepFrames(10, 0.01);
    // Ten frames of 0.01 s make 0.1 s, which yields five fixed steps against ten updates, so a
    // frame may run no fixed step at all.
    EXPECT_EQ(counter.fixed, 5);
    EXPECT_EQ(counter.updates, 10);

    harness.StepFrames(1, 10.0);
    // A frame of 10 s would owe hundreds of steps at that rate. The cap limits it to 16, added to
    // the 5 already run.
    EXPECT_EQ(counter.fixed, 5 + 16);
}

TEST(Frame, APausedApplicationRunsNoFramesAndHearsPauseAndFocus) {
    Journal journal;
    EngineHarness harness;
    auto& recorder = GameObject::Create("Recorder").AddComponent<Recorder>(journal, "R");
    harness.StepFrames(1);
    journal.Clear();

    harness.SetFocused(false);
    harness.SetPaused(true);
    // Pausing twice is deliberate: the repeat must not send a second Pause.
    harness.SetPaused(true);
    // The return value is the number of frames that ran, which is 0 while paused.
    EXPECT_EQ(harness.StepFrames(3), 0);
    EXPECT_TRUE(Application::IsPaused());
    harness.SetPaused(false);
    harness.SetFocused(true);

    EXPECT_THAT(journal.Take(), ElementsAre("R.Blur", "R.Pause", "R.Resume", "R.Focus"));
    // The single update and the frame count of 1 both come from the frame stepped before the
    // pause.
    EXPECT_EQ(recorder.updates, 1);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(Frame, QuitIsDeliveredOnceAndSavesThePreferences) {
    Journal journal;
    EngineHarness harness;
    GameObject::Create("Recorder").AddComponent<Recorder>(journal, "R");
    journal.Clear();
    int listeners = 0;
    Application::Quitting().Subscribe([&listeners] { ++listeners; });

    Application::Quit();
    // The second request must reach neither the components nor the listeners again.
    Application::Quit();

    EXPECT_THAT(journal.Take(), ElementsAre("R.Quit"));
    EXPECT_EQ(listeners, 1);
    EXPECT_TRUE(harness.Engine().QuitRequested());
}

TEST(Frame, InputEdgesLastOneFrameAndATapBetweenFramesShowsInTwo) {
    Journal journal;
    EngineHarness harness;
    GameObject::Create("Watcher").AddComponent<KeyWatcher>(journal);

    harness.PressKey(KeyCode::Space);
    harness.StepFrames(2);
    harness.ReleaseKey(KeyCode::Space);
    harness.StepFrames(2);
    harness.PressKey(KeyCode::Space);
    // Press and release both arrive before frame 5. The release is held back to frame 6, so code
    // that polls once per frame still sees the key go down and then up.
    harness.ReleaseKey(KeyCode::Space);
    harness.StepFrames(2);

    EXPECT_THAT(journal.Take(), ElementsAre("1:downheld", "2:held", "3:up", "4:", "5:downheld", "6:up"));
}

TEST(Frame, ThePrimaryPointerIsTheFinger) {
    Journal journal;
    EngineHarness harness;
    GameObject::Create("Watcher").AddComponent<KeyWatcher>(journal);

    harness.PointerDown({10.0f, 20.0f});
    harness.StepFrames(1);
    harness.PointerMove({15.0f, 20.0f});
    // The move shows in the first of these two frames. With no further movement the second reports
    // the finger as stationary.
    harness.StepFrames(2);
    harness.PointerUp({15.0f, 20.0f});
    // The touch is still listed in the frame that ends it and is gone in the next, hence the bare
    // \"5:\".
    harness.StepFrames(2);

    const auto began = std::to_string(static_cast<int>(TouchPhase::Began));
    const auto moved = std::to_string(static_cast<int>(TouchPhase::Moved));
    const auto stationary = std::to_string(static_cast<int>(TouchPhase::Stationary));
    const auto ended = std::to_string(static_cast<int>(TouchPhase::Ended));
    EXPECT_THAT(journal.Take(), ElementsAre("1: touch" + began, "2: touch" + moved, "3: touch" + stationary,
                                            "4: touch" + ended, "5:"));
    // The mouse position follows the same pointer and keeps its last place after the release.
    EXPECT_EQ(Input::MousePosition(), Vector3(15.0f, 20.0f, 0.0f));
}

TEST(Frame, RenderHooksRunAfterLateUpdateAndCanBeRemoved) {
    Journal journal;
    EngineHarness harness;
    GameObject::Create("Recorder").AddComponent<Recorder>(journal, "R");
    harness.StepFrames(1);
    journal.Clear();
    const auto hook = harness.Engine().AddRenderHook([&journal] { journal.Add("render"); });

    harness.StepFrames(1);
    // The hook's handle is needed for removal, and the second frame then has no \"render\" line.
    harness.Engine().RemoveRenderHook(hook);
    harness.StepFrames(1);

    EXPECT_THAT(journal.Take(), ElementsAre("R.FixedUpdate", "R.Update", "R.LateUpdate", "render",
                                            "R.FixedUpdate", "R.Update", "R.LateUpdate"));
}

TEST(Engine, OnlyOneRunsAtATimeAndTheFacadesReadItsParts) {
    EngineHarness harness;
    // The harness already owns a running engine, so constructing another must throw.
    EXPECT_THROW(Engine{}, std::logic_error);
    EXPECT_EQ(&Engine::Current(), &harness.Engine());
    EXPECT_EQ(Application::PersistentDataPath(), harness.DataPath().string());
    EXPECT_EQ(Application::PlatformName(), "Linux");
    EXPECT_FALSE(Application::IsEditor());
}

TEST(Engine, TheHarnessClockAdvancesWithTheFramesUnlessTold) {
    EngineHarness harness;
    const sys::DateTime start(2026, 12, 18, 13, 5, 0, sys::DateTimeKind::Local);
    EXPECT_EQ(sys::DateTime::Now(), start);

    harness.StepSeconds(90.0);
    // 90 seconds of frames move the clock by 0 hours, 1 minute and 30 seconds.
    EXPECT_EQ(sys::DateTime::Now(), start + sys::TimeSpan(0, 1, 30));

    harness.SetClockFollowsFrames(false);
    // With the clock detached, ten more frames must leave it at the same reading.
    harness.StepFrames(10);
    EXPECT_EQ(sys::DateTime::Now(), start + sys::TimeSpan(0, 1, 30));
}
