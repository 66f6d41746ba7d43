#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/log/Debug.h"
#include "platform/engine/random/Random.h"

namespace Tessel_Framework {

// Deals its elements in a random order, each once, then reshuffles; draws come from the engine's shared
// random. With preventShuffleStartsWithLastElement a new order never starts with the element dealt last,
// unless there is only one element to deal, which then simply comes again.
//
// The collection keeps its own copy of the elements: a caller changing its list afterwards changes nothing
// here.
template <typename T>
requires std::copyable<T> && std::equality_comparable<T> && std::default_initializable<T>
class ShuffledCollection {
public:
    ShuffledCollection(std::vector<T> elements, bool preventShuffleStartsWithLastElement)
        : elements_(std::move(elements)),
          preventShuffleStartsWithLastElement_(preventShuffleStartsWithLastElement) {
        Shuffle();
    }

    // A new dealing order; the position in the old one is kept.
    void Shuffle() {
        std::vector<T> pool = elements_;
        list_.clear();
        list_.reserve(pool.size());
        for (std::size_t position = 0; position < elements_.size(); ++position) {
            std::size_t index = Draw(pool.size());
            if (position == 0) {
                if (const auto avoided = IndexToAvoid(pool)) {
                    while (index == *avoided) {
                        index = Draw(pool.size());
                    }
                }
            }
            list_.push_back(std::move(pool[index]));
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    // The next element of the order, reshuffling first once every element was dealt. An empty collection
    // has nothing to deal: that is logged and gives a default value.
    T GetNextElement() {
        if (currentShuffleListIndex_ == elements_.size()) {
            Shuffle();
            currentShuffleListIndex_ = 0;
        }
        if (currentShuffleListIndex_ >= list_.size()) {
            engine::Debug::LogError("ShuffledCollection: there is no element to deal");
            return T{};
        }
        lastReturnedElement_ = list_[currentShuffleListIndex_];
        ++currentShuffleListIndex_;
        return *lastReturnedElement_;
    }

    [[nodiscard]] int LeftElements() const {
        return static_cast<int>(elements_.size()) - static_cast<int>(currentShuffleListIndex_);
    }

    // The current dealing order.
    [[nodiscard]] const std::vector<T>& List() const noexcept { return list_; }

private:
    static std::size_t Draw(std::size_t count) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    }

    // Where the element dealt last lies in a new order's pool, when the order must not start with it. A
    // single candidate cannot be avoided: it is dealt again rather than drawn for ever.
    [[nodiscard]] std::optional<std::size_t> IndexToAvoid(const std::vector<T>& pool) const {
        if (!preventShuffleStartsWithLastElement_ || !lastReturnedElement_ || pool.size() <= 1) {
            return std::nullopt;
        }
        const auto found = std::find(pool.begin(), pool.end(), *lastReturnedElement_);
        if (found == pool.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(std::distance(pool.begin(), found));
    }

    std::vector<T> elements_;
    std::size_t currentShuffleListIndex_ = 0;
    std::optional<T> lastReturnedElement_;
    bool preventShuffleStartsWithLastElement_;
    std::vector<T> list_;
};

}  // namespace Tessel_Framework
