#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Random.h"

// In-place reordering of lists. Each shuffle makes its own time-seeded generator, so two shuffles started in
// the same millisecond reorder alike.
class ListExtensionMethods {
public:
    ListExtensionMethods() = delete;

    // Fisher-Yates from the end over every element but the first `keep`, which stay in place. A negative
    // `keep` is logged and treated as 0.
    template <typename T>
    static void Shuffle(std::vector<T>& list, int keep = 0) {
        if (keep < 0) {
            engine::Debug::LogError("ListExtensionMethods.Shuffle: cannot keep " + std::to_string(keep) +
                                    " elements; shuffling them all");
            keep = 0;
        }
        sys::Random random;
        for (int count = static_cast<int>(list.size()); count - 1 > keep; --count) {
            Swap(list, random.Next(keep, count), count - 1);
        }
    }

    // Exchanges two positions; a position outside the list is logged and nothing changes.
    template <typename T>
    static void Swap(std::vector<T>& list, int itemA, int itemB) {
        if (!IsPosition(list, itemA) || !IsPosition(list, itemB)) {
            engine::Debug::LogError("ListExtensionMethods.Swap: position " + std::to_string(itemA) + " or " +
                                    std::to_string(itemB) + " is outside a list of " +
                                    std::to_string(list.size()));
            return;
        }
        std::iter_swap(list.begin() + itemA, list.begin() + itemB);
    }

private:
    template <typename T>
    static bool IsPosition(const std::vector<T>& list, int position) {
        return position >= 0 && static_cast<std::size_t>(position) < list.size();
    }
};
