#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/core/CallOrder.h"

namespace engine {

class Component;

// Components kept in call order, walked once or more per frame. Safe to change while it is walked:
// a removed component leaves a hole at once (it is not called any more), an added one waits for the
// next walk. Walking allocates nothing; the holes are closed and additions merged between walks.
class OrderedComponentList {
public:
    void Insert(Component& component);
    void Erase(const Component& component);

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (walking_ == 0) {
            Settle();
        }
        ++walking_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = entries_[i].component) {
                visit(*component);
            }
        }
        --walking_;
        if (walking_ == 0) {
            Settle();
        }
    }

    [[nodiscard]] std::size_t Size() const noexcept;

private:
    struct Entry {
        CallOrder order;
        Component* component = nullptr;
    };

    void Settle();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace engine
