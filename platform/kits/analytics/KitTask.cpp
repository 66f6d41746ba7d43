/*
 * Holds a task's outcome in a state that its copies share, so the kit can end one copy while a
 * caller waits on another. Continuations are kept while the task runs and go to the engine's
 * main-thread queue once it has ended; one added later goes there at once.
 */
#include "platform/kits/analytics/KitTask.h"

#include <mutex>
#include <utility>

#include "platform/engine/app/Engine.h"

namespace kits {

struct KitTask::State {
    mutable std::mutex mutex;
    Status status = Status::Running;
    std::vector<std::string> innerErrors;
    std::vector<std::function<void(const KitTask&)>> continuations;
};

namespace {

// Without a running engine the continuation is dropped. The queued lambda holds a copy of the
// task, which keeps the state alive until it has run.
void PostToMainThread(std::function<void(const KitTask&)> continuation, const KitTask& task) {
    if (engine::Engine* running = engine::Engine::TryCurrent()) {
        running->GetMainThreadQueue().Enqueue(
            [continuation = std::move(continuation), task] { continuation(task); });
    }
}

}  // namespace

KitTask::KitTask() : state_(std::make_shared<State>()) {}

KitTask::Status KitTask::GetStatus() const {
    const std::lock_guard lock(state_->mutex);
    return state_->status;
}

std::vector<std::string> KitTask::InnerErrors() const {
    const std::lock_guard lock(state_->mutex);
    return state_->innerErrors;
}

void KitTask::ContinueWithOnMainThread(std::function<void(const KitTask&)> continuation) {
    {
        const std::lock_guard lock(state_->mutex);
        // Checked under the lock that End takes, so a continuation is either in the list End swaps
        // out or sees the ended status, and is posted once in both cases.
        if (state_->status == Status::Running) {
            state_->continuations.push_back(std::move(continuation));
            return;
        }
    }
    PostToMainThread(std::move(continuation), *this);
}

void KitTask::Complete() {
    End(Status::Completed, {});
}

void KitTask::Cancel() {
    End(Status::Canceled, {});
}

void KitTask::Fault(std::vector<std::string> innerErrors) {
    End(Status::Faulted, std::move(innerErrors));
}

void KitTask::End(Status status, std::vector<std::string> innerErrors) {
    std::vector<std::function<void(const KitTask&)>> continuations;
    {
        const std::lock_guard lock(state_->mutex);
        // The first end wins: Cancel() after Complete() leaves the status Completed.
        if (state_->status != Status::Running) {
            return;
        }
        state_->status = status;
        state_->innerErrors = std::move(innerErrors);
        continuations.swap(state_->continuations);
    }
    // Posted after the lock is released, so the queue is not entered with the state locked.
    for (auto& continuation : continuations) {
        PostToMainThread(std::move(continuation), *this);
    }
}

}  // namespace kits
