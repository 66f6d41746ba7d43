#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A scene load or unload that completes on a later frame. A load's progress reaches 0.9 once the scene
// is ready; while activation is held (SetAllowSceneActivation(false)) it stays there and is not done.
// Once activation is allowed the scene is built on the next frame: progress 1, done, callbacks.
// A default (or failed) operation is empty: it reads false, with progress 0, never done.
class AsyncOperation {
public:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool allowSceneActivation = true;
        std::vector<std::function<void(const AsyncOperation&)>> completed;
    };

    AsyncOperation() noexcept = default;
    explicit AsyncOperation(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}

    [[nodiscard]] explicit operator bool() const noexcept { return state_ != nullptr; }
    [[nodiscard]] float Progress() const noexcept { return state_ ? state_->progress : 0.0f; }
    [[nodiscard]] bool IsDone() const noexcept { return state_ && state_->done; }
    [[nodiscard]] bool AllowSceneActivation() const noexcept {
        return state_ && state_->allowSceneActivation;
    }
    void SetAllowSceneActivation(bool allow) noexcept;
    // Runs once when the operation completes; at once when it already has.
    void OnCompleted(std::function<void(const AsyncOperation&)> callback);

    // The engine's side: ends the operation and runs its callbacks (each guarded).
    void Complete();

    friend bool operator==(const AsyncOperation&, const AsyncOperation&) = default;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
