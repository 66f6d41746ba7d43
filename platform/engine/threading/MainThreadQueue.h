#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/engine/events/Delegate.h"

namespace engine {

// Actions handed to the main thread from any thread, taken out in batches once per frame. One lock guards
// the list; the "nothing queued" flag is read without it, so an idle frame costs one atomic load.
class MainThreadQueue {
public:
    // Any thread. An empty action is ignored.
    void Enqueue(Action<> action);

    // Replaces the batch with every queued action in queue order and empties the queue; false (and the
    // batch untouched) when nothing was queued since the last take.
    bool TakeBatch(std::vector<Action<>>& batch);

private:
    std::mutex mutex_;
    std::vector<Action<>> queued_;
    std::atomic<bool> nothingQueued_{true};
};

}  // namespace engine
