#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/json/JsonCodec.h"
#include "platform/engine/log/Debug.h"
#include "util/containers/BrokenAuthoredData.h"
#include "util/containers/OrderedMap.h"

// A map that authored data stores as two parallel lists, its keys and its values, in the map's order. At run
// time it is an ordinary ordered map; the lists exist only in the stored form.
template <class TKey, class TValue>
class AuthoredDictionary : public OrderedMap<TKey, TValue> {
public:
    // The stored form: both lists rebuilt from the map, pair by pair.
    [[nodiscard]] std::pair<std::vector<TKey>, std::vector<TValue>> ToLists() const {
        std::pair<std::vector<TKey>, std::vector<TValue>> lists;
        lists.first.reserve(this->Count());
        lists.second.reserve(this->Count());
        for (const auto& [key, value] : *this) {
            lists.first.push_back(key);
            lists.second.push_back(value);
        }
        return lists;
    }

    // Clears the map and refills it from stored lists. Lists of unequal length are broken data: the map stays
    // empty and BrokenAuthoredData is thrown, failing the load of the record. A key that repeats keeps its
    // first value, with a logged error.
    void RebuildFrom(std::vector<TKey> keys, std::vector<TValue> values) {
        this->Clear();
        if (keys.size() != values.size()) {
            throw BrokenAuthoredData("an authored dictionary has " + std::to_string(keys.size()) +
                                     " keys but " + std::to_string(values.size()) + " values");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->Add(std::move(keys[i]), std::move(values[i]))) {
                engine::Debug::LogError("Authored dictionary: the key at position " + std::to_string(i) +
                                        " repeats an earlier key; its value is ignored.");
            }
        }
    }
};

// Stored as {"keys": [...], "values": [...]}.
template <engine::JsonValue TKey, engine::JsonValue TValue>
struct engine::JsonCodec<AuthoredDictionary<TKey, TValue>> {
    static void Write(JsonWriter& out, const AuthoredDictionary<TKey, TValue>& dictionary) {
        const auto [keys, values] = dictionary.ToLists();
        out.Raw('{');
        out.Key("keys");
        JsonCodec<std::vector<TKey>>::Write(out, keys);
        out.Raw(',');
        out.Key("values");
        JsonCodec<std::vector<TValue>>::Write(out, values);
        out.Raw('}');
    }

    static void Read(const Json& json, AuthoredDictionary<TKey, TValue>& dictionary) {
        if (!json.is_object()) {
            return;
        }
        std::vector<TKey> keys;
        std::vector<TValue> values;
        if (const auto member = json.find("keys"); member != json.end()) {
            JsonCodec<std::vector<TKey>>::Read(*member, keys);
        }
        if (const auto member = json.find("values"); member != json.end()) {
            JsonCodec<std::vector<TValue>>::Read(*member, values);
        }
        dictionary.RebuildFrom(std::move(keys), std::move(values));
    }
};
