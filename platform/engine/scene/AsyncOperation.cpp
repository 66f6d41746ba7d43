/*
 * Lets copies of an operation share one State, which completes once: Complete runs the callbacks
 * gathered so far, and OnCompleted runs later ones itself.
 */
#include "platform/engine/scene/AsyncOperation.h"

#include <fmt/format.h>
#include <utility>

#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

// An exception ends here as a logged error, so the callbacks after it still run.
void RunGuarded(const std::function<void(const AsyncOperation&)>& callback, const AsyncOperation& operation) {
    try {
        callback(operation);
    } catch (...) {
        Debug::LogError(
            fmt::format("A completion callback of a scene operation failed: {}", DescribeCurrentException()));
    }
}

}  // namespace

void AsyncOperation::SetAllowSceneActivation(bool allow) noexcept {
    if (state_) {
        state_->allowSceneActivation = allow;
    }
}

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> callback) {
    if (!state_ || !callback) {
        return;
    }
    if (state_->done) {
        RunGuarded(callback, *this);
    } else {
        state_->completed.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    if (!state_ || state_->done) {
        return;
    }
    state_->progress = 1.0f;
    // Set before the loop, so a callback that calls OnCompleted gets its new callback run at once
    // instead of added to the list.
    state_->done = true;
    for (const auto& callback : std::exchange(state_->completed, {})) {
        RunGuarded(callback, *this);
    }
}

}  // namespace engine
