/*
 * Keeps a scheduler per timed task, grouped by action, and passes elapsed actions to the
 * main-thread queue. The map belongs to the main thread; workers enter only through OnTimeUp,
 * which touches nothing but the queue, so the map needs no lock.
 */
#include "util/time/TimedTasks.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine/app/Engine.h"

namespace Quillmoss::TimeManager {

TimedTasks::TimedTasks() : queue_(engine::Engine::Current().GetMainThreadQueue()) {}

TimedTasks::~TimedTasks() {
    // Joins every timer while this handler and the engine's queue still exist: a task elapsing now calls
    // OnTimeUp.
    schedulers_.clear();
}

void TimedTasks::Schedule(engine::Action<> action, std::int64_t waitSeconds) {
    ForgetFinished();
    auto scheduler = std::make_unique<TimeScheduler>(makeTimer_);
    // Gets a copy, because the action is still needed as the map key below.
    scheduler->Execute(action, *this, waitSeconds);
    schedulers_[std::move(action)].push_back(std::move(scheduler));
}

void TimedTasks::Revoke(const engine::Action<>& action) {
    const auto found = schedulers_.find(action);
    if (found == schedulers_.end()) {
        return;
    }
    auto& schedulers = found->second;
    // Picks the first one made, not the next to elapse: with waits of 60 s and then 5 s for equal
    // actions, the 60 s one goes.
    const auto waiting =
        std::ranges::find_if(schedulers, [](const auto& scheduler) { return scheduler->IsWaiting(); });
    if (waiting != schedulers.end()) {
        (*waiting)->Revoke();
    }
}

void TimedTasks::SetTimerFactory(TimeTask::TimerFactory makeTimer) {
    makeTimer_ = std::move(makeTimer);
}

void TimedTasks::OnTimeUp(engine::Action<> action) {
    queue_.Enqueue(std::move(action));
}

void TimedTasks::ForgetFinished() {
    for (auto entry = schedulers_.begin(); entry != schedulers_.end();) {
        std::erase_if(entry->second, [](const auto& scheduler) { return !scheduler->IsWaiting(); });
        // Drops actions with no schedulers left; erase returns the next entry, which keeps the
        // iteration valid.
        entry = entry->second.empty() ? schedulers_.erase(entry) : std::next(entry);
    }
}

}  // namespace Quillmoss::TimeManager
