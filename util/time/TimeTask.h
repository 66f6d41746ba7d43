#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/engine/events/Event.h"
#include "platform/engine/threading/SystemTimer.h"

namespace Quillmoss::TimeManager {

// One wait on a one-shot system timer. When the wait is over, taskComplete is raised on the timer's worker
// thread (sender: the task), once; a revoked task never raises it.
class TimeTask {
public:
    // Makes the timer of a wait, given in milliseconds. Tests replace it to shorten real waits.
    using TimerFactory = std::function<std::unique_ptr<engine::SystemTimer>(double intervalMilliseconds)>;
    [[nodiscard]] static TimerFactory SystemTimers();

    // Creates the timer and hooks itself to it; the timer runs from Start on, so whoever listens to
    // taskComplete can hook in first and no short wait fires into nobody. Waits are 64-bit: weeks are fine.
    TimeTask(std::int64_t waitMilliseconds, const TimerFactory& makeTimer);
    ~TimeTask();
    TimeTask(const TimeTask&) = delete;
    TimeTask& operator=(const TimeTask&) = delete;

    engine::Event<TimeTask&> taskComplete;

    void Start();
    // Stops the timer when it is running; afterwards taskComplete is never raised.
    void Revoke();
    [[nodiscard]] bool HasFired() const;

private:
    void TimerElapsed();

    mutable std::mutex mutex_;
    bool fired_ = false;
    bool revoked_ = false;
    // Last, so it goes first: its destruction waits for a raise in progress, which uses the members above.
    std::unique_ptr<engine::SystemTimer> timer_;
};

}  // namespace Quillmoss::TimeManager
