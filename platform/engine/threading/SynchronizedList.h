#pragma once

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// A list that any thread may append to and read a copy of: what recorders for tests keep, since the
// calls they record may come from worker threads.
template <class T>
class SynchronizedList {
public:
    void Append(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    [[nodiscard]] std::vector<T> Snapshot() const {
        const std::lock_guard lock(mutex_);
        return items_;
    }
    [[nodiscard]] std::size_t Size() const {
        const std::lock_guard lock(mutex_);
        return items_.size();
    }
    void Clear() {
        const std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> items_;
};

}  // namespace engine
