#include "platform/engine/threading/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::Enqueue(Action<> action) {
    if (!action) {
        return;
    }
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(action));
    nothingQueued_.store(false, std::memory_order_release);
}

bool MainThreadQueue::TakeBatch(std::vector<Action<>>& batch) {
    if (nothingQueued_.load(std::memory_order_acquire)) {
        return false;
    }
    batch.clear();
    std::lock_guard lock(mutex_);
    // Swapping hands the batch's capacity back to the queue, so neither list is reallocated frame after
    // frame.
    batch.swap(queued_);
    nothingQueued_.store(true, std::memory_order_release);
    return true;
}

}  // namespace engine
