#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/events/Delegate.h"
#include "util/time/ITimeHandler.h"
#include "util/time/TimeTask.h"

namespace Quillmoss::TimeManager {

// Runs one action after a wait: when its task completes (on a worker thread) it hands the action to its
// caller, which queues it for the main thread. The caller must outlive the scheduler.
class TimeScheduler {
public:
    explicit TimeScheduler(TimeTask::TimerFactory makeTimer = TimeTask::SystemTimers());
    ~TimeScheduler();
    TimeScheduler(const TimeScheduler&) = delete;
    TimeScheduler& operator=(const TimeScheduler&) = delete;

    void Execute(engine::Action<> act, ITimeHandler& caller, std::int64_t waitSeconds);
    // Stops the wait; the action is then never handed over.
    void Revoke();

    // True while a task waits; false once it fired or was revoked.
    [[nodiscard]] bool IsWaiting() const;

private:
    void RemoveTask(TimeTask& sender);

    TimeTask::TimerFactory makeTimer_;
    engine::Action<> action_;
    ITimeHandler* caller_ = nullptr;
    std::unique_ptr<TimeTask> task_;
};

}  // namespace Quillmoss::TimeManager
