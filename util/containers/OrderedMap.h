#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// A map that keeps its entries in the order they were added, which is the order authored data and stored
// lists are written in. Lookups are linear: the maps it serves hold a handful of entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    [[nodiscard]] std::size_t Count() const noexcept { return entries_.size(); }
    [[nodiscard]] bool Empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }

    [[nodiscard]] const Value* Find(const Key& key) const {
        const auto it = Position(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    [[nodiscard]] Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // Adds the pair at the end; false (and nothing changed) when the key is there already.
    bool Add(Key key, Value value) {
        if (ContainsKey(key)) {
            return false;
        }
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // Replaces the value of a present key in place, or adds the pair at the end.
    void Set(Key key, Value value) {
        if (Value* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
    }

    bool Remove(const Key& key) {
        const auto it = Position(key);
        if (it == entries_.end()) {
            return false;
        }
        entries_.erase(it);
        return true;
    }

    void Clear() noexcept { entries_.clear(); }

    // Visits every entry in order with its key and a changeable value.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (auto& [key, value] : entries_) {
            visit(std::as_const(key), value);
        }
    }

    [[nodiscard]] const_iterator begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return entries_.end(); }
    [[nodiscard]] const std::vector<Entry>& Entries() const noexcept { return entries_; }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    [[nodiscard]] const_iterator Position(const Key& key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&key](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};
