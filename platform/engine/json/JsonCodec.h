#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonWriter.h"

namespace engine {

// Teaches the JSON utility one value type. A specialisation provides
//   static void Write(JsonWriter& out, const T& value);
//   static void Read(const Json& json, T& value);
// Read leaves the value as it was when the JSON holds another kind of value, which is how a
// member of the wrong type keeps its default.
template <class T>
struct JsonCodec;

template <class T>
concept JsonValue = requires(JsonWriter& out, const T& value, const Json& json, T& target) {
    JsonCodec<T>::Write(out, value);
    JsonCodec<T>::Read(json, target);
};

namespace json_detail {

// A JSON number that the integer type holds exactly; a real with a fraction or out of range is none.
template <std::integral T>
std::optional<T> IntegerFrom(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return std::in_range<T>(value) ? std::optional<T>(static_cast<T>(value)) : std::nullopt;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        return std::in_range<T>(value) ? std::optional<T>(static_cast<T>(value)) : std::nullopt;
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lowest = std::is_signed_v<T> ? -limit : 0.0;
        if (std::trunc(value) == value && value >= lowest && value < limit) {
            return static_cast<T>(value);
        }
    }
    return std::nullopt;
}

}  // namespace json_detail

template <>
struct JsonCodec<bool> {
    static void Write(JsonWriter& out, bool value) { out.Bool(value); }
    static void Read(const Json& json, bool& value) {
        if (json.is_boolean()) {
            value = json.get<bool>();
        }
    }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonCodec<T> {
    static void Write(JsonWriter& out, T value) {
        if constexpr (std::is_signed_v<T>) {
            out.Integer(value);
        } else {
            out.Unsigned(value);
        }
    }
    static void Read(const Json& json, T& value) {
        if (const auto read = json_detail::IntegerFrom<T>(json)) {
            value = *read;
        }
    }
};

template <class T>
requires(std::same_as<T, float> || std::same_as<T, double>) struct JsonCodec<T> {
    // The smallest magnitude that rounds to infinity: the largest value plus half a step.
    static constexpr double kOverflowsAt =
        std::same_as<T, float> ? 0x1.ffffffp127 : std::numeric_limits<double>::infinity();

    static void Write(JsonWriter& out, T value) { out.Real(value); }
    static void Read(const Json& json, T& value) {
        if (!json.is_number()) {
            return;
        }
        const double read = json.get<double>();
        if (std::abs(read) < kOverflowsAt) {
            value = static_cast<T>(read);
        }
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(JsonWriter& out, const std::string& value) { out.String(value); }
    static void Read(const Json& json, std::string& value) {
        if (json.is_string()) {
            value = json.get_ref<const std::string&>();
        }
    }
};

// Enumerations travel as their numbers.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;
    static void Write(JsonWriter& out, T value) { JsonCodec<Number>::Write(out, static_cast<Number>(value)); }
    static void Read(const Json& json, T& value) {
        if (const auto read = json_detail::IntegerFrom<Number>(json)) {
            value = static_cast<T>(*read);
        }
    }
};

// A list is replaced as a whole; an element of the wrong kind reads as a default element,
// so the positions of the others are kept.
template <JsonValue T>
struct JsonCodec<std::vector<T>> {
    static void Write(JsonWriter& out, const std::vector<T>& values) {
        out.Raw('[');
        bool first = true;
        for (const auto& value : values) {
            if (!first) {
                out.Raw(',');
            }
            first = false;
            JsonCodec<T>::Write(out, value);
        }
        out.Raw(']');
    }
    static void Read(const Json& json, std::vector<T>& values) {
        if (!json.is_array()) {
            return;
        }
        std::vector<T> read;
        read.reserve(json.size());
        for (const auto& element : json) {
            T value{};
            JsonCodec<T>::Read(element, value);
            read.push_back(std::move(value));
        }
        values = std::move(read);
    }
};

// An optional value: none is written as null, and null reads as none. Present in any other form, it is
// read as T from a default, so "[]" is a present, empty list.
template <JsonValue T>
struct JsonCodec<std::optional<T>> {
    static void Write(JsonWriter& out, const std::optional<T>& value) {
        if (value) {
            JsonCodec<T>::Write(out, *value);
        } else {
            out.Raw("null");
        }
    }
    static void Read(const Json& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        T read{};
        JsonCodec<T>::Read(json, read);
        value = std::move(read);
    }
};

// A reference to an engine object is written as {"instanceID": id}, 0 for none. Instance ids
// only mean something inside one run, so reading such a member always yields none.
template <std::derived_from<Object> T>
struct JsonCodec<Ref<T>> {
    static void Write(JsonWriter& out, const Ref<T>& ref) {
        const Object* object = ref.Get();
        out.Raw('{');
        out.Key("instanceID");
        out.Integer(object != nullptr ? object->GetInstanceID() : 0);
        out.Raw('}');
    }
    static void Read(const Json& json, Ref<T>& ref) {
        if (json.is_object()) {
            ref.Reset();
        }
    }
};

}  // namespace engine
