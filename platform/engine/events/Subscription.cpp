#include "platform/engine/events/Subscription.h"

#include <atomic>

namespace engine {

Subscription Subscription::Next() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return Subscription{next.fetch_add(1, std::memory_order_relaxed)};
}

}  // namespace engine
