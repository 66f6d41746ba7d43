/*
 * Wraps a one-shot timer so that completion and revocation exclude each other. The main thread
 * starts, revokes and queries the task while the timer's worker raises it, and one mutex guards
 * the flags on both sides. That mutex is not recursive and stays held during the raise, so a
 * taskComplete handler must not call back into the task.
 */
#include "util/time/TimeTask.h"

#include <algorithm>

#include "platform/engine/log/Debug.h"

namespace Quillmoss::TimeManager {

TimeTask::TimerFactory TimeTask::SystemTimers() {
    return [](double intervalMilliseconds) {
        return std::make_unique<engine::SystemTimer>(intervalMilliseconds);
    };
}

TimeTask::TimeTask(std::int64_t waitMilliseconds, const TimerFactory& makeTimer) {
    // A wait of zero or less becomes 1 ms, so the timer gets a positive interval.
    double interval = static_cast<double>(std::max<std::int64_t>(waitMilliseconds, 1));
    if (interval > engine::SystemTimer::kMaxIntervalMilliseconds) {
        engine::Debug::LogWarning(
            "TimeTask: a wait of " + std::to_string(waitMilliseconds) +
            " ms is beyond the system timer's reach; it is shortened to its longest wait.");
        interval = engine::SystemTimer::kMaxIntervalMilliseconds;
    }
    timer_ = makeTimer(interval);
    if (timer_ == nullptr) {
        engine::Debug::LogError("TimeTask: no timer could be made; the task never fires.");
        return;
    }
    timer_->SetAutoReset(false);
    timer_->Elapsed.Subscribe(this, &TimeTask::TimerElapsed);
}

TimeTask::~TimeTask() = default;

void TimeTask::Start() {
    std::lock_guard lock(mutex_);
    // A revoked or fired task cannot be started again.
    if (timer_ != nullptr && !fired_ && !revoked_) {
        timer_->Start();
    }
}

void TimeTask::Revoke() {
    std::lock_guard lock(mutex_);
    revoked_ = true;
    if (timer_ != nullptr && timer_->Enabled()) {
        timer_->Stop();
    }
}

// Blocks during a raise, so another thread sees true only after the taskComplete handlers have
// returned.
bool TimeTask::HasFired() const {
    std::lock_guard lock(mutex_);
    return fired_;
}

void TimeTask::TimerElapsed() {
    // Raised under the lock, so that once Revoke has returned no raise can still be on its way.
    std::lock_guard lock(mutex_);
    if (fired_ || revoked_) {
        return;
    }
    fired_ = true;
    timer_->Stop();
    timer_->Elapsed.Unsubscribe(this, &TimeTask::TimerElapsed);
    taskComplete.Invoke(*this);
}

}  // namespace Quillmoss::TimeManager
