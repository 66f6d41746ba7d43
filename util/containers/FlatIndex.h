#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A map that only grows, for indexes built once and read on hot paths (a catalogue's ids, the variable
// store's GUIDs). It is open-addressed over a power-of-two table kept at most half full, and each place
// holds its key and value: a lookup is a hash, a multiply and a short probe of neighbouring places, with no
// division and no node to chase. Values keep their addresses until the next insertion or Clear.
template <class Key, class Value, class Hash = std::hash<Key>>
class FlatIndex {
public:
    [[nodiscard]] std::size_t Count() const noexcept { return count_; }

    void Clear() {
        places_.clear();
        count_ = 0;
    }

    // Room for `count` keys without growing.
    void Reserve(std::size_t count) {
        if (count * 2 > places_.size()) {
            Rebuild(std::bit_ceil(count * 2));
        }
    }

    // Adds the pair unless the key is there; the value held for the key, and whether it was added.
    std::pair<Value*, bool> TryEmplace(const Key& key, Value value) {
        Reserve(count_ + 1);
        Place& place = places_[IndexOf(key)];
        if (place.used) {
            return {&place.value, false};
        }
        place = Place{key, std::move(value), true};
        ++count_;
        return {&place.value, true};
    }

    [[nodiscard]] const Value* Find(const Key& key) const {
        if (places_.empty()) {
            return nullptr;
        }
        const Place& place = places_[IndexOf(key)];
        return place.used ? &place.value : nullptr;
    }
    [[nodiscard]] Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    [[nodiscard]] bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Every key with its value, in no particular order.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (Place& place : places_) {
            if (place.used) {
                visit(std::as_const(place.key), place.value);
            }
        }
    }

private:
    struct Place {
        Key key{};
        Value value{};
        bool used = false;
    };

    // Fibonacci hashing: the multiply spreads any hash over the table's bits.
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;

    // The place holding the key, or the free place where it would go. The table is not empty.
    [[nodiscard]] std::size_t IndexOf(const Key& key) const {
        const std::size_t mask = places_.size() - 1;
        auto index = static_cast<std::size_t>((static_cast<std::uint64_t>(Hash{}(key)) * kSpread) >> shift_);
        while (places_[index].used && !(places_[index].key == key)) {
            index = (index + 1) & mask;
        }
        return index;
    }

    void Rebuild(std::size_t size) {
        std::vector<Place> old = std::exchange(places_, std::vector<Place>(std::max<std::size_t>(size, 2)));
        shift_ = 64U - static_cast<unsigned>(std::countr_zero(places_.size()));
        for (Place& place : old) {
            if (place.used) {
                places_[IndexOf(place.key)] = std::move(place);
            }
        }
    }

    std::vector<Place> places_;
    std::size_t count_ = 0;
    unsigned shift_ = 63;
};
