#include "platform/engine/threading/SystemTimer.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <fmt/format.h>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/engine/events/InvokeGuarded.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration ToDuration(double milliseconds) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(milliseconds));
}

bool IsValidInterval(double milliseconds) {
    return std::isfinite(milliseconds) && milliseconds > 0.0 &&
           milliseconds <= SystemTimer::kMaxIntervalMilliseconds;
}

void LogInvalidInterval(double refused, double kept) {
    Debug::LogError(
        fmt::format("SystemTimer: refused an interval of {} ms (it must be positive and at most {} ms); "
                    "keeping {} ms",
                    refused, SystemTimer::kMaxIntervalMilliseconds, kept));
}

}  // namespace

struct SystemTimer::State {
    std::mutex mutex;
    std::condition_variable changed;
    double intervalMilliseconds = kDefaultIntervalMilliseconds;
    bool autoReset = true;
    bool enabled = false;
    bool disposed = false;
    bool workerRunning = false;
    // Bumped by every start, stop and restart, so a waiting worker knows its deadline is stale.
    std::uint64_t generation = 0;
    Clock::time_point deadline;

    // Called with the mutex held.
    void Restart() {
        ++generation;
        deadline = Clock::now() + ToDuration(intervalMilliseconds);
        changed.notify_all();
    }
};

SystemTimer::SystemTimer() : state_(std::make_shared<State>()) {}

SystemTimer::SystemTimer(double intervalMilliseconds) : SystemTimer() {
    if (IsValidInterval(intervalMilliseconds)) {
        state_->intervalMilliseconds = intervalMilliseconds;
    } else {
        LogInvalidInterval(intervalMilliseconds, state_->intervalMilliseconds);
    }
}

SystemTimer::~SystemTimer() {
    {
        const std::scoped_lock lock(state_->mutex);
        state_->disposed = true;
        state_->enabled = false;
        state_->changed.notify_all();
    }
    if (!worker_.joinable()) {
        return;
    }
    if (worker_.get_id() == std::this_thread::get_id()) {
        // Destroyed by its own handler: the worker finds the timer disposed once the handler returns.
        worker_.detach();
    } else {
        worker_.join();
    }
}

void SystemTimer::Start() {
    std::unique_lock lock(state_->mutex);
    if (state_->disposed || state_->enabled) {
        return;
    }
    state_->enabled = true;
    state_->Restart();
    if (state_->workerRunning) {
        return;  // still busy with a raise or about to wait again: it picks up the new deadline
    }
    if (worker_.joinable()) {
        // A worker that saw the timer stopped has already left its loop and released the lock.
        worker_.join();
    }
    try {
        worker_ = std::thread(&SystemTimer::RunWorker, state_, this);
        state_->workerRunning = true;
    } catch (const std::system_error& error) {
        state_->enabled = false;
        Debug::LogError(std::string("SystemTimer: could not start a worker thread: ") + error.what());
    }
}

void SystemTimer::Stop() {
    const std::scoped_lock lock(state_->mutex);
    if (!state_->enabled) {
        return;
    }
    state_->enabled = false;
    ++state_->generation;
    state_->changed.notify_all();
}

bool SystemTimer::Enabled() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->enabled;
}

void SystemTimer::SetEnabled(bool enabled) {
    if (enabled) {
        Start();
    } else {
        Stop();
    }
}

double SystemTimer::Interval() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->intervalMilliseconds;
}

void SystemTimer::SetInterval(double milliseconds) {
    const std::scoped_lock lock(state_->mutex);
    if (!IsValidInterval(milliseconds)) {
        LogInvalidInterval(milliseconds, state_->intervalMilliseconds);
        return;
    }
    state_->intervalMilliseconds = milliseconds;
    if (state_->enabled) {
        state_->Restart();
    }
}

bool SystemTimer::AutoReset() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->autoReset;
}

void SystemTimer::SetAutoReset(bool autoReset) {
    const std::scoped_lock lock(state_->mutex);
    state_->autoReset = autoReset;
}

void SystemTimer::RunWorker(const std::shared_ptr<State>& state, SystemTimer* owner) {
    std::unique_lock lock(state->mutex);
    while (state->enabled && !state->disposed) {
        const std::uint64_t generation = state->generation;
        const bool interrupted = state->changed.wait_until(
            lock, state->deadline, [&] { return state->disposed || state->generation != generation; });
        if (interrupted) {
            continue;
        }
        if (state->autoReset) {
            const Clock::duration interval = ToDuration(state->intervalMilliseconds);
            const Clock::time_point now = Clock::now();
            // Keep the cadence, but after a long stall skip the missed ticks instead of raising a burst.
            state->deadline = state->deadline + interval > now ? state->deadline + interval : now + interval;
        } else {
            state->enabled = false;
        }
        // The owner cannot be destroyed while the lock is held (its destructor takes it first), and the
        // copy lets a handler destroy the timer, and with it the event, in the middle of the raise.
        const Event<> handlers = owner->Elapsed;
        lock.unlock();
        InvokeGuarded(handlers, "SystemTimer: an Elapsed handler");
        lock.lock();
    }
    state->workerRunning = false;
}

}  // namespace engine
