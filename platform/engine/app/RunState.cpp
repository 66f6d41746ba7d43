/*
 * Hands out type indices from one process-wide counter, starting at 0.
 */
#include "platform/engine/app/RunState.h"

#include <atomic>

namespace engine {

std::size_t RunState::NextIndex() noexcept {
    static std::atomic<std::size_t> next{0};
    // Relaxed order is enough, since only the uniqueness of the number matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
