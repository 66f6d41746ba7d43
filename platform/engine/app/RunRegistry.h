#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/app/PerRun.h"

namespace engine {

// The enabled components of one type in the running engine, in the order they were enabled: a component
// adds itself when it is enabled and removes itself when it is disabled. Main thread only.
template <class T>
class RunRegistry {
public:
    RunRegistry() = delete;

    static void Add(T& item) { PerRun<List>().items.push_back(&item); }
    static void Remove(T& item) {
        if (auto* list = FindPerRun<List>()) {
            std::erase(list->items, &item);
        }
    }
    // A copy, so that what the caller does to the components cannot disturb its walk.
    [[nodiscard]] static std::vector<T*> All() {
        const auto* list = FindPerRun<List>();
        return list != nullptr ? list->items : std::vector<T*>{};
    }
    // Puts an item first (it is added when it is not listed).
    static void MoveToFront(T& item) {
        auto& items = PerRun<List>().items;
        std::erase(items, &item);
        items.insert(items.begin(), &item);
    }

private:
    struct List {
        std::vector<T*> items;
    };
};

}  // namespace engine
