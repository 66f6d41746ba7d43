#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "platform/engine/app/RunState.h"

namespace engine {

// The run-wide state that other threads reach: the slots behind the facades that any thread may call
// (analytics sends, kit calls, the shared random source, the debug overlay). Like RunState, one entry per
// type at a fixed index, made on first use and destroyed newest first when the engine ends; unlike it,
// safe from any thread while the engine lives.
//
// An entry may therefore be made on a worker thread. That is safe because entries here are slots: they
// guard their own values, and neither their making nor their destruction reaches the engine or another
// entry (state that does belongs in RunState, on the main thread).
class SharedRunState {
public:
    SharedRunState() = default;
    ~SharedRunState() { Clear(); }
    SharedRunState(const SharedRunState&) = delete;
    SharedRunState& operator=(const SharedRunState&) = delete;
    SharedRunState(SharedRunState&&) = delete;
    SharedRunState& operator=(SharedRunState&&) = delete;

    // The entry of T, default-constructed on first use.
    template <class T>
    [[nodiscard]] T& Get() {
        if (T* existing = Find<T>()) {
            return *existing;
        }
        const std::size_t index = RunState::IndexOf<T>();
        const std::unique_lock lock(mutex_);
        if (index >= slots_.size()) {
            slots_.resize(index + 1);
        }
        if (!slots_[index]) {
            slots_[index] = std::make_shared<T>();
            creationOrder_.push_back(index);
        }
        return *static_cast<T*>(slots_[index].get());
    }

    // The entry of T, or null while it has not been made.
    template <class T>
    [[nodiscard]] T* Find() const {
        const std::size_t index = RunState::IndexOf<T>();
        const std::shared_lock lock(mutex_);
        return index < slots_.size() ? static_cast<T*>(slots_[index].get()) : nullptr;
    }

    // Destroys every entry, the newest first, outside the lock.
    void Clear() noexcept {
        std::vector<std::shared_ptr<void>> slots;
        std::vector<std::size_t> creationOrder;
        {
            const std::unique_lock lock(mutex_);
            slots.swap(slots_);
            creationOrder.swap(creationOrder_);
        }
        for (auto index = creationOrder.rbegin(); index != creationOrder.rend(); ++index) {
            slots[*index].reset();
        }
    }

private:
    mutable std::shared_mutex mutex_;
    std::vector<std::shared_ptr<void>> slots_;
    std::vector<std::size_t> creationOrder_;
};

}  // namespace engine
