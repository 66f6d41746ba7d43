/*
 * Arms one TimeTask at a time and, when it completes, passes the stored action to the caller on
 * the worker thread.
 */
#include "util/time/TimeScheduler.h"

#include <utility>

namespace Quillmoss::TimeManager {

TimeScheduler::TimeScheduler(TimeTask::TimerFactory makeTimer) : makeTimer_(std::move(makeTimer)) {}

TimeScheduler::~TimeScheduler() {
    Revoke();
}

void TimeScheduler::Execute(engine::Action<> act, ITimeHandler& caller, std::int64_t waitSeconds) {
    Revoke();
    action_ = std::move(act);
    caller_ = &caller;
    task_ = std::make_unique<TimeTask>(waitSeconds * 1000, makeTimer_);
    task_->taskComplete.Subscribe(this, &TimeScheduler::RemoveTask);
    task_->Start();
}

void TimeScheduler::Revoke() {
    if (task_ == nullptr) {
        return;
    }
    // Comes first because it waits out a raise in progress; unhooking and destroying the task then
    // cannot overlap RemoveTask.
    task_->Revoke();
    task_->taskComplete.Unsubscribe(this, &TimeScheduler::RemoveTask);
    task_.reset();
}

bool TimeScheduler::IsWaiting() const {
    return task_ != nullptr && !task_->HasFired();
}

// Runs while the task holds its mutex, so neither this nor the caller's OnTimeUp may call
// IsWaiting or Revoke here.
void TimeScheduler::RemoveTask(TimeTask& sender) {
    caller_->OnTimeUp(action_);
    sender.taskComplete.Unsubscribe(this, &TimeScheduler::RemoveTask);
}

}  // namespace Quillmoss::TimeManager
