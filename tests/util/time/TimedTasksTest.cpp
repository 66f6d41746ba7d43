#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/threading/SystemTimer.h"
#include "tests/support/EngineHarness.h"
#include "util/time/NTimeManager.h"

namespace {

using Quillmoss::TimeManager::NTimeManager;
using Quillmoss::TimeManager::TimeTask;
using sys::TimeSpan;

// Timers that never elapse by themselves: the test raises them, on a worker thread of its own, or lets them
// elapse after a real millisecond. A revoked task's timer goes with it, which Exists tells.
class TestTimers {
public:
    TimeTask::TimerFactory Factory() {
        return [this](double intervalMilliseconds) {
            requested.push_back(intervalMilliseconds);
            auto timer = std::make_unique<engine::SystemTimer>(realInterval);
            made.push_back(timer.get());
            // Held by the timer's own event, so it expires when the timer is destroyed.
            auto witness = std::make_shared<int>();
            existing.push_back(witness);
            timer->Elapsed.Subscribe(engine::Action<>([witness] {}));
            return timer;
        };
    }

    [[nodiscard]] bool Exists(std::size_t index) const { return !existing.at(index).expired(); }

    void ElapseOnWorker(std::size_t index) const {
        if (!Exists(index)) {
            ADD_FAILURE() << "timer " << index << " is gone";
            return;
        }
        std::thread([timer = made.at(index)] { timer->Elapsed.Invoke(); }).join();
    }

    std::vector<double> requested;
    std::vector<engine::SystemTimer*> made;
    std::vector<std::weak_ptr<int>> existing;
    double realInterval = 1e9;
};

// An engine object, so an action bound to it goes quiet once it is gone.
class Counter : public engine::Object {
public:
    void Hit() {
        ++hits;
        thread = std::this_thread::get_id();
    }
    int hits = 0;
    std::thread::id thread;
};

class TimedTasksTest : public testing::Test {
protected:
    TimedTasksTest() {
        harness.SetClockFollowsFrames(false);
        clockManager.SetTimerFactory(timers.Factory());
    }

    sys::DateTime In(TimeSpan span) const { return harness.Clock().LocalNow() + span; }
    engine::Action<> Hit() { return engine::Action<>::Bind(&counter, &Counter::Hit); }

    TestTimers timers;
    Counter counter;
    EngineHarness harness;
    NTimeManager& clockManager = engine::GameObject::Create("Clock").AddComponent<NTimeManager>();
};

TEST_F(TimedTasksTest, ADateInThePastOrUnderASecondAheadRunsAtOnce) {
    clockManager.ScheduleNewTask(Hit(), In(-TimeSpan(0, 5, 0)));
    EXPECT_EQ(counter.hits, 1);
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan::FromMilliseconds(500)));
    EXPECT_EQ(counter.hits, 2);
    EXPECT_TRUE(timers.requested.empty());
}

TEST_F(TimedTasksTest, ATaskAheadRunsOnTheMainThreadInTheFrameAfterItsWait) {
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 1, 30)));
    ASSERT_EQ(timers.requested, std::vector<double>{90'000.0});
    harness.StepFrames(2);
    EXPECT_EQ(counter.hits, 0);

    timers.ElapseOnWorker(0);
    EXPECT_EQ(counter.hits, 0);
    harness.StepFrames(1);
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(counter.thread, std::this_thread::get_id());
    harness.StepFrames(1);
    EXPECT_EQ(counter.hits, 1);
}

// The wait counts whole seconds of the game clock; beyond 24.8 days it still fits.
TEST_F(TimedTasksTest, WaitsAreWholeGameSecondsInSixtyFourBits) {
    NTimeManager::OverwriteCurrentTime(TimeSpan(1, 0, 0));
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(3, 0, 0) + TimeSpan::FromMilliseconds(999)));
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(30, 0, 0, 0)));
    EXPECT_EQ(timers.requested, (std::vector<double>{7'200'000.0, 2'588'400'000.0}));
}

TEST_F(TimedTasksTest, AShortRealWaitComesBackThroughTheQueue) {
    timers.realInterval = 1.0;
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 0, 2)));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    while (counter.hits == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        harness.StepFrames(1);
    }
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(counter.thread, std::this_thread::get_id());
}

TEST_F(TimedTasksTest, RevokingCancelsTheEarliestTaskOfTheActionThatStillWaits) {
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 1, 0)));
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 2, 0)));
    ASSERT_EQ(timers.made.size(), 2u);

    clockManager.RemoveActiveTask(Hit());
    EXPECT_FALSE(timers.Exists(0));
    ASSERT_TRUE(timers.Exists(1));
    timers.ElapseOnWorker(1);
    harness.StepFrames(1);
    EXPECT_EQ(counter.hits, 1);

    // Neither the revoked first task nor the second, which has fired, stands in the way of a later one.
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 3, 0)));
    clockManager.RemoveActiveTask(Hit());
    EXPECT_FALSE(timers.Exists(2));
}

TEST_F(TimedTasksTest, AFiredTaskDoesNotShadowAPendingOneOfTheSameAction) {
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 1, 0)));
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 2, 0)));
    timers.ElapseOnWorker(0);
    harness.StepFrames(1);
    ASSERT_EQ(counter.hits, 1);

    clockManager.RemoveActiveTask(Hit());
    EXPECT_FALSE(timers.Exists(1));
}

TEST_F(TimedTasksTest, ARevokedTaskNeverQueuesItsAction) {
    Counter other;
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 1, 0)));
    clockManager.ScheduleNewTask(engine::Action<>::Bind(&other, &Counter::Hit), In(TimeSpan(0, 1, 0)));
    clockManager.RemoveActiveTask(Hit());
    clockManager.RemoveActiveTask(engine::Action<>([] {}));  // never scheduled: nothing happens
    timers.ElapseOnWorker(1);
    harness.StepFrames(2);
    EXPECT_EQ(counter.hits, 0);
    EXPECT_EQ(other.hits, 1);
}

TEST_F(TimedTasksTest, ATaskElapsesOnceOnly) {
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 1, 0)));
    timers.ElapseOnWorker(0);
    timers.ElapseOnWorker(0);
    harness.StepFrames(1);
    EXPECT_EQ(counter.hits, 1);
    EXPECT_FALSE(timers.made[0]->Enabled());
}

TEST_F(TimedTasksTest, ATaskOutlivesTheClockComponentThatScheduledIt) {
    clockManager.ScheduleNewTask(Hit(), In(TimeSpan(0, 1, 0)));
    engine::DestroyImmediate(clockManager.GetGameObject());
    timers.ElapseOnWorker(0);
    auto& next = engine::GameObject::Create("Next clock").AddComponent<NTimeManager>();
    harness.StepFrames(1);
    EXPECT_EQ(counter.hits, 1);

    // Revoking goes to the run's tasks, through whichever clock component.
    next.ScheduleNewTask(Hit(), In(TimeSpan(0, 1, 0)));
    engine::DestroyImmediate(next.GetGameObject());
    engine::GameObject::Create("Third clock").AddComponent<NTimeManager>().RemoveActiveTask(Hit());
    EXPECT_FALSE(timers.Exists(1));
}

// A task still waiting when its run ends is stopped with it and reaches no later run.
TEST(TimedTasksRunTest, TheEndOfTheRunStopsItsWaitingTasks) {
    Counter counter;
    {
        EngineHarness first;
        auto& clockManager = engine::GameObject::Create("Clock").AddComponent<NTimeManager>();
        // Long enough that the run is over before the timer could elapse, even on a loaded machine.
        clockManager.SetTimerFactory(
            [](double /*intervalMilliseconds*/) { return std::make_unique<engine::SystemTimer>(30.0); });
        clockManager.ScheduleNewTask(engine::Action<>::Bind(&counter, &Counter::Hit),
                                     first.Clock().LocalNow() + TimeSpan(0, 0, 5));
    }
    EngineHarness second;
    engine::GameObject::Create("Clock").AddComponent<NTimeManager>();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    second.StepFrames(1);
    EXPECT_EQ(counter.hits, 0);
}

}  // namespace
