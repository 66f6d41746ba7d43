/*
 * Keeps the entries in a plain vector and finds a name by scanning it, so their order survives and
 * the cost of a call grows with their number.
 */
#include "platform/engine/analytics/AnalyticsData.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

auto Named(std::string_view name) {
    return [name](const AnalyticsData::Entry& entry) { return entry.name == name; };
}

}  // namespace

AnalyticsData::AnalyticsData(std::initializer_list<Entry> entries) {
    // Going through Set settles repeats: {{"a", 1}, {"b", 2}, {"a", 3}} becomes a = 3, b = 2.
    for (const Entry& entry : entries) {
        Set(entry.name, entry.value);
    }
}

void AnalyticsData::Set(std::string name, AnalyticsValue value) {
    const auto existing = std::find_if(entries_.begin(), entries_.end(), Named(name));
    if (existing != entries_.end()) {
        existing->value = std::move(value);
        return;
    }
    entries_.push_back({std::move(name), std::move(value)});
}

const AnalyticsValue* AnalyticsData::Find(std::string_view name) const noexcept {
    const auto found = std::find_if(entries_.begin(), entries_.end(), Named(name));
    // Points into the vector, so it holds only until an entry is added.
    return found == entries_.end() ? nullptr : &found->value;
}

}  // namespace engine
