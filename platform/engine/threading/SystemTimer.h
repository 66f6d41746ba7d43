#pragma once

#include <memory>
#include <thread>

#include "platform/engine/events/Event.h"

namespace engine {

// A timer that raises Elapsed on a worker thread, like the language's system timers: after Interval
// milliseconds, then again every Interval while AutoReset is on (the default), or once when it is off.
//
// - Start while running changes nothing; setting Interval while running restarts the count from now.
// - Stop does not wait for an Elapsed already being raised; destroying the timer does, so no handler
//   runs after the destructor returns (a handler may itself destroy its timer).
// - Each running timer has one worker thread, so raises of one timer never overlap: a tick that falls due
//   while the previous raise still runs is raised right after it.
// - An exception that escapes a handler is logged and the timer goes on.
// The handlers run outside every lock of the timer, so they may call any of its operations.
//
// Elapsed runs on the worker, so its handlers keep off engine objects (see core/Object.h; a debug build
// stops a handler bound to one): they hand the game its work through Engine::GetMainThreadQueue().
class SystemTimer {
public:
    static constexpr double kDefaultIntervalMilliseconds = 100.0;
    // About 31 years: far beyond any game wait, well inside the clock's range.
    static constexpr double kMaxIntervalMilliseconds = 1e12;

    SystemTimer();
    // An invalid interval is logged and the default used.
    explicit SystemTimer(double intervalMilliseconds);
    ~SystemTimer();
    SystemTimer(const SystemTimer&) = delete;
    SystemTimer& operator=(const SystemTimer&) = delete;
    SystemTimer(SystemTimer&&) = delete;
    SystemTimer& operator=(SystemTimer&&) = delete;

    Event<> Elapsed;

    void Start();
    void Stop();
    [[nodiscard]] bool Enabled() const;
    void SetEnabled(bool enabled);

    [[nodiscard]] double Interval() const;
    // Must be positive, finite and at most kMaxIntervalMilliseconds; anything else is logged and ignored.
    void SetInterval(double milliseconds);

    [[nodiscard]] bool AutoReset() const;
    void SetAutoReset(bool autoReset);

private:
    struct State;

    static void RunWorker(const std::shared_ptr<State>& state, SystemTimer* owner);

    // Shared with the worker, which may outlive this object by a moment when a handler destroys the timer.
    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace engine
