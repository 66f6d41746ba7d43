// The main-thread half of NTimeManager: the queue drained each frame and the run's timed tasks.

#include "util/time/NTimeManager.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/app/Engine.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "util/time/TimedTasks.h"

namespace Quillmoss::TimeManager {
namespace {

engine::MainThreadQueue& ActionQueue() {
    return engine::Engine::Current().GetMainThreadQueue();
}

// Lets no exception out, so one failing action cannot end the drain loop or escape into the frame
// update.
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
    // Game time becomes a real wait once, here: changing the snapshot or the debug offset later
    // does not move a wait that is already running.
    const sys::TimeSpan wait = dateOfExecution - CurrentTime();
    // Integer division drops the fraction: with 90.7 s left the wait is 90 s, and with 0.9 s left
    // it is 0, so the action runs at once.
    const std::int64_t waitSeconds = wait.Ticks() / sys::TimeSpan::TicksPerSecond;
    if (waitSeconds <= 0) {
        // Runs inside this call and not through the queue, so an exception from the action reaches
        // the caller instead of the log.
        action();
        return;
    }
    engine::PerRun<TimedTasks>().Schedule(std::move(action), waitSeconds);
}

void NTimeManager::RemoveActiveTask(const engine::Action<>& action) {
    // Only waiting tasks can be revoked; an action whose wait is over is already in the
    // main-thread queue and still runs.
    if (TimedTasks* tasks = engine::FindPerRun<TimedTasks>()) {
        tasks->Revoke(action);
    }
}

void NTimeManager::SetTimerFactory(TimeTask::TimerFactory makeTimer) {
    engine::PerRun<TimedTasks>().SetTimerFactory(std::move(makeTimer));
}

}  // namespace Quillmoss::TimeManager
