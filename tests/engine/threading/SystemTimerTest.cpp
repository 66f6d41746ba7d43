/*
 * Checks a timer that raises its handlers on a worker thread: one-shot and repeating runs,
 * restarts, stopping, destruction and refused intervals. RaiseCounter and Latch carry signals from
 * the handler back to the test thread, so the tests wait for an event instead of guessing how long
 * it takes. Short sleeps remain where a test must show that nothing more happens or hold a handler
 * open. Objects that a handler uses are declared before the timer, so the timer is destroyed
 * first.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/threading/SystemTimer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Generous, so a loaded machine does not fail a test; a passing wait returns as soon as it is met.
constexpr auto kPatience = 2s;

// Counts raises and lets the test wait for a number of them without sleeping.
class RaiseCounter {
public:
    // Updates the count and thread together under the lock, so a test that has seen the count also
    // sees a matching thread. Notifying while still holding the lock keeps a woken waiter from
    // returning and destroying the counter before notify_all is done.
    void Record() {
        const std::scoped_lock lock(mutex_);
        ++count_;
        lastThread_ = std::this_thread::get_id();
        changed_.notify_all();
    }
    // The condition is tested before waiting, so raises that came earlier count as well, and
    // spurious wake-ups are ignored. Returns false if the count is not reached within kPatience.
    bool WaitFor(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return count_ >= count; });
    }
    int Count() {
        const std::scoped_lock lock(mutex_);
        return count_;
    }
    std::thread::id LastThread() {
        const std::scoped_lock lock(mutex_);
        return lastThread_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
    std::thread::id lastThread_;
};

// A one-time flag another thread can wait for.
class Latch {
public:
    // The latch stays open, so a wait that begins later returns at once and repeated raises may
    // open it again.
    void Open() {
        const std::scoped_lock lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

TEST(SystemTimerTest, AOneShotTimerRaisesOnceOnAWorkerThread) {
    RaiseCounter raises;
    SystemTimer timer{3.0};
    timer.SetAutoReset(false);
    timer.Elapsed += [&raises] { raises.Record(); };
    timer.Start();
    ASSERT_TRUE(raises.WaitFor(1));
    EXPECT_NE(raises.LastThread(), std::this_thread::get_id());
    EXPECT_FALSE(timer.Enabled());
    // More than six intervals of 3 ms, so a timer that wrongly repeated would have had time to
    // raise again.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(raises.Count(), 1);
}

TEST(SystemTimerTest, ARepeatingTimerRaisesUntilStopped) {
    RaiseCounter raises;
    SystemTimer timer{2.0};
    EXPECT_TRUE(timer.AutoReset());
    timer.Elapsed += [&raises] { raises.Record(); };
    timer.SetEnabled(true);
    ASSERT_TRUE(raises.WaitFor(3));
    timer.Stop();
    const int atStop = raises.Count();
    std::this_thread::sleep_for(20ms);
    // A raise already under way when Stop returned may still land; no later one does.
    EXPECT_LE(raises.Count(), atStop + 1);
    EXPECT_FALSE(timer.Enabled());
}

TEST(SystemTimerTest, SettingTheIntervalWhileRunningRestartsTheCount) {
    RaiseCounter raises;
    // A minute is far beyond kPatience, so a raise seen in time can only come from the 3 ms
    // interval set afterwards.
    SystemTimer timer{60'000.0};
    timer.SetAutoReset(false);
    timer.Elapsed += [&raises] { raises.Record(); };
    timer.Start();
    timer.SetInterval(3.0);
    EXPECT_TRUE(raises.WaitFor(1));
}

TEST(SystemTimerTest, StopAndStartAgainRunsAFreshInterval) {
    RaiseCounter raises;
    SystemTimer timer{60'000.0};
    timer.SetAutoReset(false);
    timer.Elapsed += [&raises] { raises.Record(); };
    timer.Start();
    timer.Stop();
    timer.SetInterval(3.0);  // while stopped this only stores the interval
    // Five times the new interval: enough for a raise to show if setting the interval had started
    // the stopped timer.
    std::this_thread::sleep_for(15ms);
    EXPECT_EQ(raises.Count(), 0);
    timer.Start();
    ASSERT_TRUE(raises.WaitFor(1));
    // A one-shot timer restarted after it fired raises again.
    timer.Start();
    EXPECT_TRUE(raises.WaitFor(2));
}

TEST(SystemTimerTest, StopDoesNotWaitForARaiseUnderWay) {
    Latch entered;
    Latch released;
    std::atomic<bool> releasedInTime{false};
    auto timer = std::make_unique<SystemTimer>(2.0);
    timer->Elapsed += [&] {
        entered.Open();
        // Stores false if the latch does not open within kPatience, which is how a Stop that
        // blocked would be noticed.
        releasedInTime = released.Wait();
    };
    timer->Start();
    ASSERT_TRUE(entered.Wait());
    timer->Stop();  // would hold the handler to its time-out if it waited for it
    released.Open();
    // Destruction waits for the running handler, so releasedInTime has its final value before it
    // is read.
    timer.reset();
    EXPECT_TRUE(releasedInTime);
}

TEST(SystemTimerTest, DestroyingTheTimerWaitsForARaiseUnderWay) {
    Latch entered;
    std::atomic<bool> finished{false};
    auto timer = std::make_unique<SystemTimer>(2.0);
    timer->Elapsed += [&] {
        entered.Open();
        // Holds the handler open while the test thread destroys the timer; without the wait in the
        // destructor, finished would most likely still be false when checked.
        std::this_thread::sleep_for(30ms);
        finished = true;
    };
    timer->Start();
    ASSERT_TRUE(entered.Wait());
    timer.reset();
    EXPECT_TRUE(finished);
}

TEST(SystemTimerTest, AHandlerMayDestroyItsOwnTimer) {
    Latch done;
    auto timer = std::make_unique<SystemTimer>(2.0);
    timer->Elapsed += [&] {
        // Runs on the worker thread inside the raise itself, so a destructor that waited for this
        // raise too would wait for itself forever.
        timer.reset();
        done.Open();
    };
    timer->Start();
    ASSERT_TRUE(done.Wait());
    EXPECT_EQ(timer, nullptr);
}

TEST(SystemTimerTest, AFailingHandlerIsLoggedAndTheTimerGoesOn) {
    const LogCapture log;
    RaiseCounter raises;
    SystemTimer timer{2.0};
    timer.Elapsed += [&raises] {
        raises.Record();
        throw std::runtime_error("boom");
    };
    timer.Start();
    // The second raise is the proof that the first exception neither ended the worker nor disabled
    // the timer.
    ASSERT_TRUE(raises.WaitFor(2));
    timer.Stop();
    EXPECT_TRUE(log.Contains(LogType::Error, "boom"));
}

TEST(SystemTimerTest, InvalidIntervalsAreRefusedWithALoggedError) {
    const LogCapture log;
    SystemTimer timer{-1.0};
    EXPECT_EQ(timer.Interval(), SystemTimer::kDefaultIntervalMilliseconds);
    for (const double invalid : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), 1e300}) {
        timer.SetInterval(invalid);
    }
    // One error from the constructor's -1.0 and one for each of the five values in the loop. 1e300
    // is finite and positive but still refused as too long, and after each refusal the earlier
    // interval stays.
    EXPECT_EQ(log.Count(LogType::Error), 6);
    EXPECT_EQ(timer.Interval(), SystemTimer::kDefaultIntervalMilliseconds);
    // Weeks ahead is an ordinary wait, not an overflow.
    const double threeWeeks = 21.0 * 24 * 3600 * 1000;
    timer.SetInterval(threeWeeks);
    EXPECT_EQ(timer.Interval(), threeWeeks);
    // Leaving the test destroys a timer with three weeks still to run, so destruction must not
    // wait for a pending interval, only for a raise under way.
    timer.Start();
    EXPECT_TRUE(timer.Enabled());
}

}  // namespace
}  // namespace engine
