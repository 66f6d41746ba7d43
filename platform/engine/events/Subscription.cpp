#include "platform/engine/events/Subscription.h"

#include <atomic>

namespace engine {

Subscription Subscription::Next() noexcept {
    // Identity, not game state: counting on across runs means a token kept from an ended run can never
    // remove a handler of the next one, as a counter restarted per run could.
    static std::atomic<std::uint64_t> next{1};
    return Subscription{next.fetch_add(1, std::memory_order_relaxed)};
}

}  // namespace engine
