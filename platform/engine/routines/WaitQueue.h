#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Waits of one kind in the order they began. A wait that begins while the queue is being served joins
// the next service, so a routine resumed by it cannot be resumed again by the same service. Both
// buffers keep their capacity: serving allocates nothing once the queue has grown to its working size.
template <class Wait>
class WaitQueue {
public:
    void Add(const Wait& wait) { incoming_.push_back(wait); }

    // Offers every wait to `serve`, which returns true for a wait it is done with (resumed or stale)
    // and false for one that keeps waiting.
    template <class Server>
    void Serve(Server&& serve) {
        waiting_.insert(waiting_.end(), incoming_.begin(), incoming_.end());
        incoming_.clear();
        std::size_t kept = 0;
        const std::size_t count = waiting_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Serving only ever adds to incoming_, so the reference stays valid.
            const Wait& wait = waiting_[i];
            if (!serve(wait)) {
                if (kept != i) {
                    waiting_[kept] = wait;
                }
                ++kept;
            }
        }
        waiting_.resize(kept);
    }

    [[nodiscard]] std::size_t Size() const noexcept { return waiting_.size() + incoming_.size(); }

    void Clear() noexcept {
        waiting_.clear();
        incoming_.clear();
    }

private:
    std::vector<Wait> waiting_;
    std::vector<Wait> incoming_;
};

}  // namespace engine
