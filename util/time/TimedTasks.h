#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/events/Delegate.h"
#include "platform/engine/threading/MainThreadQueue.h"
#include "util/time/ITimeHandler.h"
#include "util/time/TimeScheduler.h"
#include "util/time/TimeTask.h"

namespace Quillmoss::TimeManager {

// The timed tasks of one run, kept apart from the clock's component so that a task lives until it fires or
// is revoked, whatever becomes of the component or its scene. A task whose wait is over hands its action to
// the engine's main-thread queue, which the clock's component drains each frame. Made on the main thread as
// a run-state entry; ending the run joins every timer before the engine's queue goes.
class TimedTasks final : public ITimeHandler {
public:
    TimedTasks();
    ~TimedTasks() override;
    TimedTasks(const TimedTasks&) = delete;
    TimedTasks& operator=(const TimedTasks&) = delete;

    // Starts a wait of whole seconds (more than 0). Main thread only.
    void Schedule(engine::Action<> action, std::int64_t waitSeconds);
    // Cancels the earliest task of an equal action that is still waiting, if any; a scheduler that has fired
    // or was revoked never stands in the way of a later one. Main thread only.
    void Revoke(const engine::Action<>& action);

    // Where the timers of later tasks come from; tests shorten the real waits with it.
    void SetTimerFactory(TimeTask::TimerFactory makeTimer);

    // From a timer's worker thread.
    void OnTimeUp(engine::Action<> action) override;

private:
    // Drops the schedulers that no longer wait, so fired tasks do not pile up over a long run.
    void ForgetFinished();

    engine::MainThreadQueue& queue_;
    TimeTask::TimerFactory makeTimer_ = TimeTask::SystemTimers();
    // Each action's schedulers in the order they were made.
    std::unordered_map<engine::Action<>, std::vector<std::unique_ptr<TimeScheduler>>> schedulers_;
};

}  // namespace Quillmoss::TimeManager
