// The main-thread half of NTimeManager: the queue drained each frame and the timed tasks.

#include "util/time/NTimeManager.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/app/Engine.h"
#include "platform/engine/log/Debug.h"

namespace Quillmoss::TimeManager {
namespace {

engine::MainThreadQueue& ActionQueue() {
    return engine::Engine::Current().GetMainThreadQueue();
}

void InvokeLoggingFailure(const engine::Action<>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        engine::Debug::LogError(std::string("NTimeManager: a queued action failed: ") + failure.what());
    } catch (...) {
        engine::Debug::LogError("NTimeManager: a queued action failed with an unknown error.");
    }
}

}  // namespace

NTimeManager::~NTimeManager() {
    // Join the timers while this handler still exists: a task elapsing now calls OnTimeUp.
    unrecordedSchedulers_.clear();
    tasks_.clear();
}

void NTimeManager::ExecuteInUpdate(engine::Action<> action) {
    ActionQueue().Enqueue(std::move(action));
}

void NTimeManager::OnTimeUp(engine::Action<> callback) {
    ExecuteInUpdate(std::move(callback));
}

void NTimeManager::Update() {
    DrainQueue();
}

void NTimeManager::DrainQueue() {
    if (!ActionQueue().TakeBatch(actionCopiedQueueUpdateFunc_)) {
        return;
    }
    // A failing action is reported and the rest of the batch still runs.
    for (const engine::Action<>& action : actionCopiedQueueUpdateFunc_) {
        InvokeLoggingFailure(action);
    }
}

void NTimeManager::ScheduleNewTask(engine::Action<> action, sys::DateTime dateOfExecution) {
    if (!action) {
        return;
    }
    const sys::TimeSpan wait = dateOfExecution - CurrentTime();
    const std::int64_t waitSeconds = wait.Ticks() / sys::TimeSpan::TicksPerSecond;
    if (waitSeconds <= 0) {
        action();
        return;
    }
    auto scheduler = std::make_unique<TimeScheduler>(makeTimer_);
    scheduler->Execute(action, *this, waitSeconds);
    if (!tasks_.contains(action)) {
        tasks_.emplace(std::move(action), std::move(scheduler));
        return;
    }
    std::erase_if(unrecordedSchedulers_, [](const auto& done) { return !done->IsWaiting(); });
    unrecordedSchedulers_.push_back(std::move(scheduler));
}

void NTimeManager::RemoveActiveTask(const engine::Action<>& action) {
    if (const auto recorded = tasks_.find(action); recorded != tasks_.end()) {
        recorded->second->Revoke();
    }
}

void NTimeManager::SetTimerFactory(TimeTask::TimerFactory makeTimer) {
    makeTimer_ = std::move(makeTimer);
}

}  // namespace Quillmoss::TimeManager
