/*
 * Drives Timer and TimerRegistry directly with hand-chosen frame lengths, without an engine. The
 * registry is given an owner and a timer, advances its timers on each Step, and finds or removes
 * them by their action. Ticker supplies that action and records the frame of each call, so the
 * tests can compare exact schedules. Together they pin down when calls fall due, what an action
 * may do to the registry during a step, and when a timer leaves it.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "util/timers/Timer.h"
#include "util/timers/TimerRegistry.h"

namespace Railwick {
namespace {

// Counts its calls and notes the frame of each; its Tick bound to it is the timer's action.
struct Ticker {
    int frame = 0;
    std::vector<int> callFrames;
    std::function<void()> onTick;

    void Tick() {
        callFrames.push_back(frame);
        // The call is noted before the hook runs, so it counts even when the hook removes the
        // timer.
        if (onTick) {
            onTick();
        }
    }
    // Builds a new action each time. Lookups still match because actions bound to the same object
    // and method compare equal.
    [[nodiscard]] engine::Action<> Action() { return engine::Action<>::Bind(this, &Ticker::Tick); }
};

class TimerRegistryTest : public ::testing::Test {
protected:
    void Step(float deltaTime, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the step, so calls made in the first step are recorded as frame 1.
            ++ticker_.frame;
            registry_.Step(deltaTime);
        }
    }
    void Register(float interval, std::uint32_t loops) {
        registry_.Add(owner_, Timer{interval, loops, ticker_.Action()});
    }

    // The test holds the owning pointer, so resetting it ends the owner's life as far as the
    // registry can tell.
    std::shared_ptr<int> owner_ = std::make_shared<int>(0);
    Ticker ticker_;
    TimerRegistry registry_;
};

TEST_F(TimerRegistryTest, FiniteTimerMakesEveryCallWhateverTheFrameLength) {
    struct FrameCase {
        float frameLength;
        std::vector<int> callFrames;
    };
    // A call falls due once its interval is strictly passed, except the last, which comes when the
    // full duration is reached. With 0.25 s frames, 1 s is passed in frame 5 and 2 s in frame 9,
    // and 3 s is reached in frame 12. Frames of 10 s owe three calls at once and pay one per
    // frame.
    for (const FrameCase& frames : {FrameCase{0.25f, {5, 9, 12}}, FrameCase{0.5f, {3, 5, 6}},
                                    FrameCase{1.0f, {2, 3, 4}}, FrameCase{10.0f, {1, 2, 3}}}) {
        // Resets the frame count and record in place; the object's address, and so its action,
        // stays the same.
        ticker_ = Ticker{};
        Register(1.0f, 3);
        std::size_t activeUntil = 0;
        // The limit of 100 frames keeps a timer that never ends from hanging the test.
        while (registry_.Count() > 0 && ticker_.frame < 100) {
            Step(frames.frameLength);
            activeUntil = static_cast<std::size_t>(ticker_.frame);
        }
        EXPECT_EQ(ticker_.callFrames, frames.callFrames) << frames.frameLength << " s frames";
        EXPECT_EQ(activeUntil, static_cast<std::size_t>(frames.callFrames.back()))
            << "removed in the frame of its last call, " << frames.frameLength << " s frames";
    }
}

TEST_F(TimerRegistryTest, OneCallPerFrameAndMissedCallsFollowOnePerFrame) {
    Register(0.5f, Timer::INFINITE);
    Step(2.0f);
    EXPECT_EQ(ticker_.callFrames, (std::vector<int>{1}));
    // Frames of zero length add no time, yet still make the calls already owed.
    Step(0.0f, 3);
    // 2 s is three whole intervals passed strictly; the fourth is only reached.
    EXPECT_EQ(ticker_.callFrames, (std::vector<int>{1, 2, 3}));
    ASSERT_NE(registry_.Find(ticker_.Action()), nullptr);
    EXPECT_EQ(registry_.Find(ticker_.Action())->CurrentLoopsCount(), 3U);
}

TEST_F(TimerRegistryTest, ClearingFromInsideTheActionStopsIt) {
    Register(0.5f, Timer::INFINITE);
    ticker_.onTick = [this] { EXPECT_TRUE(registry_.Remove(ticker_.Action())); };
    Step(0.6f);
    Step(0.6f, 3);
    EXPECT_EQ(ticker_.callFrames, (std::vector<int>{1}));
    EXPECT_EQ(registry_.Count(), 0U);
}

TEST_F(TimerRegistryTest, ActionsMayRegisterAndClearOtherTimersMidStep) {
    Ticker later;
    Ticker cleared;
    registry_.Add(owner_, Timer{0.5f, Timer::INFINITE, ticker_.Action()});
    registry_.Add(owner_, Timer{0.5f, Timer::INFINITE, cleared.Action()});
    // The ticker was registered first, so it runs before the timer it removes. The timer it adds
    // must not receive this step's 0.6 s, or it would be called at once.
    ticker_.onTick = [&] {
        registry_.Add(owner_, Timer{0.5f, Timer::INFINITE, later.Action()});
        registry_.Remove(cleared.Action());
    };
    registry_.Step(0.6f);
    EXPECT_EQ(ticker_.callFrames.size(), 1U);
    EXPECT_TRUE(cleared.callFrames.empty()) << "cleared before its turn in the step";
    ASSERT_NE(registry_.Find(later.Action()), nullptr);
    EXPECT_FLOAT_EQ(registry_.Find(later.Action())->ElapsedTime(), 0.0f)
        << "added in the step, waits for the next";
}

TEST_F(TimerRegistryTest, DeadOwnerEndsTheTimerWithoutAnotherCall) {
    Register(0.5f, Timer::INFINITE);
    Step(0.6f);
    owner_.reset();
    // The elapsed time reaches 1.2 s, enough for a second call, so the missing owner is what
    // prevents it.
    Step(0.6f);
    EXPECT_EQ(ticker_.callFrames.size(), 1U);
    EXPECT_EQ(registry_.Count(), 0U);
}

TEST_F(TimerRegistryTest, PausedTimerKeepsItsTimeAndStays) {
    Register(1.0f, 1);
    Step(0.4f);
    registry_.Find(ticker_.Action())->SetPaused(true);
    Step(5.0f, 10);
    Timer* timer = registry_.Find(ticker_.Action());
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->ElapsedTime(), 0.4f);
    EXPECT_TRUE(ticker_.callFrames.empty());
    timer->SetPaused(false);
    // 0.4 s kept from before the pause plus 0.7 s passes the interval, and the single loop then
    // removes the timer.
    Step(0.7f);
    EXPECT_EQ(ticker_.callFrames.size(), 1U);
    EXPECT_EQ(registry_.Count(), 0U);
}

TEST_F(TimerRegistryTest, OwnerMayHoldSeveralTimersFoundByTheirAction) {
    Ticker other;
    registry_.Add(owner_, Timer{1.0f, 1, ticker_.Action()});
    registry_.Add(owner_, Timer{2.0f, 1, other.Action()});
    EXPECT_FLOAT_EQ(registry_.Find(other.Action())->Interval(), 2.0f);
    EXPECT_TRUE(registry_.Remove(ticker_.Action()));
    EXPECT_FALSE(registry_.Remove(ticker_.Action()));
    EXPECT_EQ(registry_.Count(), 1U);
}

TEST(TimerTest, QueriesFollowTheLoopCount) {
    const engine::Action<> action = [] {};
    const Timer once{0.5f, 0, action};
    EXPECT_EQ(once.LoopsCount(), 1U) << "a loop count of 0 runs once";
    EXPECT_FLOAT_EQ(once.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(once.RemainingTime(), 0.5f);

    Timer endless{0.5f, Timer::INFINITE, action};
    // An endless timer does not multiply by its interval: it answers with the largest 32-bit
    // count, which rounds to 2^32 as a float.
    EXPECT_FLOAT_EQ(endless.Duration(), 4294967296.0f);
    EXPECT_FLOAT_EQ(endless.RemainingTime(), 4294967296.0f);
    // One interval of 0.5 s is passed, which uses one loop and leaves 0.2 s in the current cycle.
    endless.UpdateTimer(0.7f);
    EXPECT_EQ(endless.RemainingLoopsCount(), Timer::INFINITE - 1U);
    EXPECT_NEAR(endless.CurrentCycleElapsedTime(), 0.2f, 1e-6f);
    EXPECT_NEAR(endless.CurrentCycleRemainingTime(), 0.3f, 1e-6f);
    EXPECT_FALSE(endless.ShouldClear());

    Timer silent{0.5f, 1, nullptr};
    // Written straight to the field, so the negative value is still there when the update runs.
    silent.m_Interval = -1.0f;
    silent.UpdateTimer(1.0f);
    EXPECT_FLOAT_EQ(silent.Interval(), 0.0f) << "a timer without action only has its interval reset";
    EXPECT_TRUE(silent.ShouldClear());
}

TEST(TimerTest, AuthoredTimerRaisesItsEvent) {
    int raised = 0;
    Timer authored;
    authored.m_Interval = 0.25f;
    authored.m_InfiniteLoops = true;
    authored.m_Event += [&raised] { ++raised; };
    // Connects the event to the timer, whose updates then raise it. The totals of 0.3 s and 0.6 s
    // pass 0.25 s and 0.5 s, one call each.
    authored.UpdateActionFromEvent();
    EXPECT_EQ(authored.LoopsCount(), Timer::INFINITE);
    authored.UpdateTimer(0.3f);
    authored.UpdateTimer(0.3f);
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace Railwick
