/*
 * Runs the hooks over a list that keeps its elements in place for the whole pass. Adds and
 * removals requested by a running hook wait in two side lists, which Run applies once the pass is
 * over.
 */
#include "platform/engine/app/RenderHooks.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/log/Debug.h"

namespace engine {

RenderHooks::Id RenderHooks::Add(std::function<void()> hook) {
    if (!hook) {
        // Real ids start at 1, so removing 0 matches nothing.
        return 0;
    }
    // A hook added by a running hook must not move the one that runs.
    (running_ ? addedWhileRunning_ : hooks_).push_back({++lastId_, std::move(hook)});
    return lastId_;
}

void RenderHooks::Remove(Id id) {
    if (running_) {
        // Erasing now could shift the hooks still to run or destroy the one being called.
        removedWhileRunning_.push_back(id);
        return;
    }
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
    std::erase_if(addedWhileRunning_, [id](const Hook& hook) { return hook.id == id; });
}

void RenderHooks::Run() {
    running_ = true;
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        try {
            hooks_[i].call();
        } catch (...) {
            Debug::LogError(fmt::format("A render hook failed: {}", DescribeCurrentException()));
        }
    }
    // Cleared before the waiting removals are applied, or Remove would only queue each id again.
    running_ = false;
    for (Hook& hook : std::exchange(addedWhileRunning_, {})) {
        hooks_.push_back(std::move(hook));
    }
    // Removals follow the additions, so a hook added and removed in the same pass ends up gone: if
    // hook 1 adds 2 and removes it, only 1 remains.
    for (const Id id : std::exchange(removedWhileRunning_, {})) {
        Remove(id);
    }
}

}  // namespace engine
