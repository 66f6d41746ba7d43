/*
 * Keeps a sorted list for walking and an unsorted one for arrivals. Insert and Erase never shift
 * the sorted entries, so indices held by a walk stay valid; Settle does the shifting and may run
 * only when no walk is in progress.
 */
#include "platform/engine/core/OrderedComponentList.h"

#include <algorithm>

#include "platform/engine/core/Component.h"

namespace engine {
namespace {

constexpr auto kByOrder = [](const auto& a, const auto& b) { return a.order < b.order; };

}  // namespace

void OrderedComponentList::Insert(Component& component) {
    added_.push_back({component.Order(), &component});
}

void OrderedComponentList::Erase(const Component& component) {
    const CallOrder order = component.Order();
    // The search relies on Order() still giving the value stored at insertion. Holes keep their
    // order, so the list stays sorted around them.
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), Entry{order, nullptr}, kByOrder);
    if (found != entries_.end() && found->component == &component) {
        found->component = nullptr;
        ++holes_;
        return;
    }
    std::erase_if(added_, [&component](const Entry& entry) { return entry.component == &component; });
}

std::size_t OrderedComponentList::Size() const noexcept {
    return entries_.size() - holes_ + added_.size();
}

void OrderedComponentList::Settle() {
    if (holes_ > 0) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
        holes_ = 0;
    }
    if (added_.empty()) {
        return;
    }
    std::sort(added_.begin(), added_.end(), kByOrder);
    // If the smallest new order is not below the largest kept one, appending is enough: 5 after 3
    // needs no merge, 2 after 3 does.
    const bool appends = entries_.empty() || !(added_.front().order < entries_.back().order);
    const auto middle = entries_.insert(entries_.end(), added_.begin(), added_.end());
    if (!appends) {
        std::inplace_merge(entries_.begin(), middle, entries_.end(), kByOrder);
    }
    added_.clear();
}

}  // namespace engine
