/*
 * Tests the static TimersManager calls on a running engine, where a manager component advances the
 * timers once per frame. A test registers an owner, an interval and an action, steps frames of a
 * chosen length, and then counts calls or queries the timer by its action. Owner and action are
 * separate: the owner decides how long the timer may live, the action identifies it. The last test
 * covers the change from one run to the next, during which registration is refused.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Time.h"
#include "tests/support/EngineHarness.h"
#include "util/timers/TimersManager.h"

namespace Railwick {
namespace {

// A countdown display's stand-in: its Tick is the timer's action.
class Ticker final : public engine::Behaviour {
public:
    int calls = 0;
    std::function<void(Ticker&)> onTick;

    void Tick() {
        ++calls;
        if (onTick) {
            onTick(*this);
        }
    }
    // Gives an equal action on each call, so a test can register with one and query with another.
    [[nodiscard]] engine::Action<> Action() { return engine::Action<>::Bind(this, &Ticker::Tick); }
};

class TimersManagerTest : public ::testing::Test {
protected:
    // The harness comes first because the two components below are created in its engine.
    EngineHarness harness_;
    TimersManager& manager_ = engine::GameObject::Create("Timers").AddComponent<TimersManager>();
    Ticker& ticker_ = engine::GameObject::Create("Countdown").AddComponent<Ticker>();
};

TEST_F(TimersManagerTest, ThreeLoopsCallOncePerIntervalAndEndWithTheLast) {
    TimersManager::SetTimer(&ticker_, 1.0f, 3, ticker_.Action());
    std::vector<int> callFrames;
    for (int frame = 1; frame <= 16; ++frame) {
        const int before = ticker_.calls;
        harness_.StepFrames(1, 0.25);
        if (ticker_.calls != before) {
            callFrames.push_back(frame);
        }
        // Checked inside the loop because a look after frame 16 could not tell a prompt removal
        // from a late one. The four extra frames would show a fourth call.
        if (frame == 12) {
            EXPECT_FALSE(TimersManager::IsTimerActive(ticker_.Action()))
                << "removed in the frame of its last call";
        }
    }
    EXPECT_EQ(callFrames, (std::vector<int>{5, 9, 12}));
}

TEST_F(TimersManagerTest, TimersRunOnScaledFrameTime) {
    TimersManager::SetLoopableTimer(&ticker_, 0.5f, ticker_.Action());
    engine::Time::SetTimeScale(0.0f);
    harness_.StepFrames(30, 0.1);
    EXPECT_EQ(ticker_.calls, 0);
    engine::Time::SetTimeScale(2.0f);
    // Three frames of 0.1 s at double speed make 0.6 s, enough for one call. ElapsedTime keeps the
    // total and does not start again after a call.
    harness_.StepFrames(3, 0.1);
    EXPECT_EQ(ticker_.calls, 1);
    EXPECT_NEAR(TimersManager::ElapsedTime(ticker_.Action()), 0.6f, 1e-5f);
}

TEST_F(TimersManagerTest, AnActionHasOneTimerAndClearsWithIt) {
    TimersManager::SetLoopableTimer(&ticker_, 0.5f, ticker_.Action());
    harness_.StepFrames(1, 0.3);
    TimersManager::SetLoopableTimer(&ticker_, 0.5f, ticker_.Action());
    // Without replacement the elapsed time would still be 0.3 s.
    EXPECT_FLOAT_EQ(TimersManager::ElapsedTime(ticker_.Action()), 0.0f) << "the second replaced the first";
    TimersManager::ClearTimer(ticker_.Action());
    EXPECT_FALSE(TimersManager::IsTimerActive(ticker_.Action()));
}

TEST_F(TimersManagerTest, UnusableRegistrationsChangeNothing) {
    Ticker& stranger = engine::GameObject::Create("Stranger").AddComponent<Ticker>();
    // A missing owner, an interval of zero or below, and a missing action are each refused without
    // an exception.
    TimersManager::SetTimer(nullptr, 1.0f, ticker_.Action());
    TimersManager::SetTimer(&ticker_, 0.0f, ticker_.Action());
    TimersManager::SetTimer(&ticker_, -1.0f, ticker_.Action());
    TimersManager::SetTimer(&ticker_, 1.0f, nullptr);
    EXPECT_FALSE(TimersManager::IsTimerActive(ticker_.Action()));

    TimersManager::SetLoopableTimer(&ticker_, 0.5f, stranger.Action());
    // The refusal has to come before the old timer with the same action is replaced, or a bad call
    // would silently stop a running timer.
    TimersManager::SetTimer(&ticker_, 0.0f, stranger.Action());
    EXPECT_TRUE(TimersManager::IsTimerActive(stranger.Action()))
        << "a refused timer does not clear the old one";
}

TEST_F(TimersManagerTest, QueriesOfAnActionWithoutTimerGiveTheirDefaults) {
    const engine::Action<> missing = ticker_.Action();
    EXPECT_EQ(TimersManager::GetTimerByName(missing), nullptr);
    EXPECT_FLOAT_EQ(TimersManager::Interval(missing), 0.0f);
    EXPECT_EQ(TimersManager::LoopsCount(missing), 0U);
    EXPECT_EQ(TimersManager::CurrentLoopsCount(missing), 0U);
    EXPECT_EQ(TimersManager::RemainingLoopsCount(missing), 0U);
    EXPECT_FLOAT_EQ(TimersManager::Duration(missing), 0.0f);
    // Times answer -1 where there is no timer, since 0 is a valid elapsed time for a timer just
    // set. Counts, interval and duration answer 0.
    EXPECT_FLOAT_EQ(TimersManager::RemainingTime(missing), -1.0f);
    EXPECT_FLOAT_EQ(TimersManager::ElapsedTime(missing), -1.0f);
    EXPECT_FLOAT_EQ(TimersManager::CurrentCycleElapsedTime(missing), -1.0f);
    EXPECT_FLOAT_EQ(TimersManager::CurrentCycleRemainingTime(missing), -1.0f);
    EXPECT_FALSE(TimersManager::IsTimerPaused(missing));
    // Pausing an unknown action must not create a timer for it.
    TimersManager::SetPaused(missing, true);
    EXPECT_FALSE(TimersManager::IsTimerActive(missing));
}

TEST_F(TimersManagerTest, LoopCountZeroRunsOnce) {
    TimersManager::SetTimer(&ticker_, 0.5f, 0, ticker_.Action());
    EXPECT_EQ(TimersManager::LoopsCount(ticker_.Action()), 1U);
    // Two seconds pass, enough for four calls of an endless timer.
    harness_.StepFrames(10, 0.2);
    EXPECT_EQ(ticker_.calls, 1);
    EXPECT_FALSE(TimersManager::IsTimerActive(ticker_.Action()));
}

TEST_F(TimersManagerTest, OwnerDestroyedWhileItsTimerRunsEndsItWithoutAnotherCall) {
    engine::GameObject& shop = engine::GameObject::Create("Shop");
    // A reference that turns false once the object is destroyed; a plain pointer could not show
    // that.
    const engine::Ref<engine::GameObject> owner = &shop;
    ticker_.onTick = [owner](Ticker&) { engine::Destroy(owner); };
    // The shop owns the timer while the ticker, which stays alive, receives the calls, so the
    // owner's end alone must stop them.
    TimersManager::SetLoopableTimer(&shop, 0.5f, ticker_.Action());
    harness_.StepFrames(1, 0.6);
    EXPECT_FALSE(owner) << "gone at the end of the frame that destroyed it";
    harness_.StepFrames(3, 0.6);
    EXPECT_EQ(ticker_.calls, 1);
    EXPECT_FALSE(TimersManager::IsTimerActive(ticker_.Action()));
}

TEST_F(TimersManagerTest, OwnerOutsideTheEngineIsHeldWeakly) {
    auto owner = std::make_shared<int>(7);
    TimersManager::SetLoopableTimer(owner, 0.5f, ticker_.Action());
    harness_.StepFrames(1, 0.6);
    EXPECT_EQ(ticker_.calls, 1);
    // This was the last strong pointer, so the owner expires here if the manager holds it weakly.
    // The next frame would otherwise bring the second call, at 1.2 s.
    owner.reset();
    harness_.StepFrames(1, 0.6);
    EXPECT_EQ(ticker_.calls, 1);
    EXPECT_FALSE(TimersManager::IsTimerActive(ticker_.Action()));
}

TEST_F(TimersManagerTest, ClearingInsideTheOwnActionStopsItAtOnce) {
    // Clears the timer while it is making its call. Five frames of 0.6 s would otherwise give five
    // calls.
    ticker_.onTick = [](Ticker& ticker) { TimersManager::ClearTimer(ticker.Action()); };
    TimersManager::SetLoopableTimer(&ticker_, 0.5f, ticker_.Action());
    harness_.StepFrames(5, 0.6);
    EXPECT_EQ(ticker_.calls, 1);
}

TEST_F(TimersManagerTest, PausedAppMakesNoCallsAndResumesWhereItStopped) {
    TimersManager::SetLoopableTimer(&ticker_, 0.5f, ticker_.Action());
    harness_.StepFrames(1, 0.3);
    harness_.SetPaused(true);
    // While the app is paused the harness runs no frames, so the 60 s asked for leave no time to
    // catch up on.
    EXPECT_EQ(harness_.StepSeconds(60.0, 0.1), 0);
    harness_.SetPaused(false);
    // 0.3 s before the pause plus 0.1 s is 0.4 s, still short of the interval; the 0.2 s step
    // below passes it.
    harness_.StepFrames(1, 0.1);
    EXPECT_EQ(ticker_.calls, 0);
    EXPECT_NEAR(TimersManager::ElapsedTime(ticker_.Action()), 0.4f, 1e-5f);
    harness_.StepFrames(1, 0.2);
    EXPECT_EQ(ticker_.calls, 1);
}

TEST_F(TimersManagerTest, PausedTimerKeepsItsTimeWhileItsOwnerLives) {
    TimersManager::SetTimer(&ticker_, 1.0f, ticker_.Action());
    harness_.StepFrames(1, 0.5);
    TimersManager::SetPaused(ticker_.Action(), true);
    // Ten seconds go by, yet the timer stays registered at 0.5 s.
    harness_.StepFrames(20, 0.5);
    EXPECT_TRUE(TimersManager::IsTimerPaused(ticker_.Action()));
    EXPECT_FLOAT_EQ(TimersManager::ElapsedTime(ticker_.Action()), 0.5f);
    EXPECT_EQ(ticker_.calls, 0);
}

TEST_F(TimersManagerTest, ASecondManagerRemovesItself) {
    engine::Ref<TimersManager> second =
        &engine::GameObject::Create("More timers").AddComponent<TimersManager>();
    TimersManager::SetLoopableTimer(&ticker_, 0.5f, ticker_.Action());
    harness_.StepFrames(2, 0.3);
    // Two frames of 0.3 s reach 0.6 s and one call. If both managers advanced the timers, the
    // total would be 1.2 s, with two calls.
    EXPECT_EQ(ticker_.calls, 1) << "timers advance once per frame";
    EXPECT_FALSE(second);
}

TEST_F(TimersManagerTest, AuthoredTimersRaiseTheirEventsAlongsideOthers) {
    int raised = 0;
    Timer endless;
    endless.m_Interval = 0.5f;
    endless.m_InfiniteLoops = true;
    endless.m_Event += [&raised] { ++raised; };
    Timer unusable;
    unusable.m_Interval = 0.0f;
    // Adds 100 so that even a single call from the zero-interval timer would show in the total.
    unusable.m_Event += [&raised] { raised += 100; };
    TimersManager::AddTimers(&ticker_, {endless, unusable});
    harness_.StepFrames(4, 0.3);
    // Four frames make 1.2 s, which passes 0.5 s in the second frame and 1 s in the fourth.
    EXPECT_EQ(raised, 2);
}

// Nothing of a run reaches the next: neither a timer whose owner outlives the run nor the pause flag of a run
// that ended paused.
TEST(TimersRunTest, ANewRunStartsWithNoTimersAndUnpaused) {
    // Kept alive through both runs, so an expired owner cannot be the reason the first timer is
    // gone.
    const auto owner = std::make_shared<int>(7);
    int calls = 0;
    const engine::Action<> count([&calls] { ++calls; });
    {
        EngineHarness first;
        engine::GameObject::Create("Timers").AddComponent<TimersManager>();
        TimersManager::SetLoopableTimer(owner, 0.5f, count);
        first.SetPaused(true);
    }
    // Between runs a query still answers, but registering a timer throws.
    EXPECT_FALSE(TimersManager::IsTimerActive(count));
    EXPECT_THROW(TimersManager::SetTimer(owner, 0.5f, count), std::logic_error);

    EngineHarness second;
    EXPECT_FALSE(TimersManager::IsTimerActive(count));
    engine::GameObject::Create("Timers").AddComponent<TimersManager>();
    TimersManager::SetTimer(owner, 0.5f, count);
    // A pause flag left over from the first run would hold back this frame and its call.
    second.StepFrames(1, 0.6);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Railwick
