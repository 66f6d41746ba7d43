#pragma once

#include <utility>
#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {

// Objects given to Destroy, destroyed at the end of the frame in the order they were given.
class DestroyQueue {
public:
    void Add(Object& object) { queued_.emplace_back(&object); }
    [[nodiscard]] bool Empty() const noexcept { return queued_.empty(); }
    // Takes what is queued now; what the destruction queues comes in the next take.
    [[nodiscard]] std::vector<Ref<Object>> Take() { return std::exchange(queued_, {}); }

private:
    std::vector<Ref<Object>> queued_;
};

}  // namespace engine
