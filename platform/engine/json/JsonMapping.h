#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/engine/json/JsonCodec.h"

// Declares which fields of a record the JSON utility reads and writes, in declaration order:
//
//     struct TimeSlot {
//         int hour = 0;
//         std::string label;
//         ENGINE_JSON_FIELDS(TimeSlot, hour, label)
//     };
//
// Place it inside the record; it then reaches private fields too. A field whose JSON member is
// named differently is given as a pair: ENGINE_JSON_FIELDS(Slot, hour, (label_, "label")).
// A record that extends another mapped record lists its base first, whose fields come first:
// ENGINE_JSON_FIELDS_WITH_BASE(Special, TimeSlot, bonus).
// For a type that cannot be edited, ENGINE_JSON_FIELDS_OF(Type, ...) at namespace scope (in the
// type's namespace or in engine) maps its public fields the same way.
// A record with a member function OnAfterDeserialize() has it called after every read, so it can
// rebuild what it derives from the stored fields. The first argument also names the type where an
// authored file states its type (see Resources).
#define ENGINE_JSON_FIELDS(Type, ...)                                \
    friend constexpr auto EngineJsonMapping(::engine::JsonTag<Type>) \
        ENGINE_JSON_DETAIL_MAPPING(Type, __VA_ARGS__)

#define ENGINE_JSON_FIELDS_WITH_BASE(Type, Base, ...)                                           \
    friend constexpr auto EngineJsonMapping(::engine::JsonTag<Type>) {                          \
        return ::engine::JsonMapping{                                                           \
            #Type, std::tuple_cat(::engine::JsonMappingOf<Base>().fields,                       \
                                  std::tuple{ENGINE_JSON_DETAIL_FOR_EACH(Type, __VA_ARGS__)})}; \
    }

#define ENGINE_JSON_FIELDS_OF(Type, ...) \
    constexpr auto EngineJsonMapping(::engine::JsonTag<Type>) ENGINE_JSON_DETAIL_MAPPING(Type, __VA_ARGS__)

namespace engine {

template <class T>
struct JsonTag {};

namespace json_detail {

consteval bool IsPlainKey(std::string_view key) {
    if (key.empty()) {
        return false;
    }
    for (const char c : key) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

}  // namespace json_detail

// One mapped field: its JSON member name and where it lives in the record.
template <class Record, class Member>
struct JsonField {
    consteval JsonField(std::string_view name, Member Record::*pointer) : key(name), member(pointer) {
        if (!json_detail::IsPlainKey(name)) {
            throw "a JSON member name must be non-empty and need no escaping";
        }
    }

    std::string_view key;
    Member Record::*member;
};

template <class... Fields>
struct JsonMapping {
    std::string_view typeName;
    std::tuple<Fields...> fields;
};

template <class... Fields>
JsonMapping(std::string_view, std::tuple<Fields...>) -> JsonMapping<Fields...>;

template <class T>
concept JsonRecord = requires {
    EngineJsonMapping(JsonTag<T>{});
};

template <JsonRecord T>
constexpr auto JsonMappingOf() {
    return EngineJsonMapping(JsonTag<T>{});
}

// A mapped record is a JSON object with its fields as members, in mapping order.
template <JsonRecord T>
struct JsonCodec<T> {
    static constexpr auto kMapping = JsonMappingOf<T>();

    static void Write(JsonWriter& out, const T& record) {
        out.Raw('{');
        bool first = true;
        std::apply([&](const auto&... field) { (WriteField(out, record, field, first), ...); },
                   kMapping.fields);
        out.Raw('}');
    }

    static void Read(const Json& json, T& record) {
        if (!json.is_object()) {
            return;
        }
        std::apply([&](const auto&... field) { (ReadField(json, record, field), ...); }, kMapping.fields);
        if constexpr (requires { record.OnAfterDeserialize(); }) {
            record.OnAfterDeserialize();
        }
    }

private:
    template <class Record, class Member>
    static void WriteField(JsonWriter& out, const T& record, const JsonField<Record, Member>& field,
                           bool& first) {
        static_assert(JsonValue<Member>,
                      "this field's type has no JSON codec (map it or specialise JsonCodec)");
        if (!first) {
            out.Raw(',');
        }
        first = false;
        out.Key(field.key);
        JsonCodec<Member>::Write(out, record.*field.member);
    }

    template <class Record, class Member>
    static void ReadField(const Json& json, T& record, const JsonField<Record, Member>& field) {
        static_assert(JsonValue<Member>,
                      "this field's type has no JSON codec (map it or specialise JsonCodec)");
        const auto member = json.find(field.key);
        if (member != json.end()) {
            JsonCodec<Member>::Read(*member, record.*field.member);
        }
    }
};

}  // namespace engine

// Preprocessor plumbing: a bounded for-each over the field list (up to 255 fields), where each
// entry is either a member name or a (member, "json name") pair.
#define ENGINE_JSON_DETAIL_MAPPING(Type, ...) \
    { return ::engine::JsonMapping{#Type, std::tuple{ENGINE_JSON_DETAIL_FOR_EACH(Type, __VA_ARGS__)}}; }

#define ENGINE_JSON_DETAIL_PARENS ()
#define ENGINE_JSON_DETAIL_EXPAND(...) \
    ENGINE_JSON_DETAIL_EXPAND3(        \
        ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND3(...) \
    ENGINE_JSON_DETAIL_EXPAND2(         \
        ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND2(...) \
    ENGINE_JSON_DETAIL_EXPAND1(         \
        ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND1(...) __VA_ARGS__

#define ENGINE_JSON_DETAIL_FOR_EACH(Type, ...) \
    __VA_OPT__(ENGINE_JSON_DETAIL_EXPAND(ENGINE_JSON_DETAIL_FOR_EACH_STEP(Type, __VA_ARGS__)))
#define ENGINE_JSON_DETAIL_FOR_EACH_STEP(Type, entry, ...) \
    ENGINE_JSON_DETAIL_FIELD(Type, entry)                  \
    __VA_OPT__(, ENGINE_JSON_DETAIL_FOR_EACH_AGAIN ENGINE_JSON_DETAIL_PARENS(Type, __VA_ARGS__))
#define ENGINE_JSON_DETAIL_FOR_EACH_AGAIN() ENGINE_JSON_DETAIL_FOR_EACH_STEP

#define ENGINE_JSON_DETAIL_CAT(a, b) ENGINE_JSON_DETAIL_CAT_(a, b)
#define ENGINE_JSON_DETAIL_CAT_(a, b) a##b
#define ENGINE_JSON_DETAIL_SECOND(first, second, ...) second
#define ENGINE_JSON_DETAIL_CHECK(...) ENGINE_JSON_DETAIL_SECOND(__VA_ARGS__, 0, )
#define ENGINE_JSON_DETAIL_PROBE(...) ~, 1,
#define ENGINE_JSON_DETAIL_IS_PAIR(entry) ENGINE_JSON_DETAIL_CHECK(ENGINE_JSON_DETAIL_PROBE entry)

#define ENGINE_JSON_DETAIL_FIELD(Type, entry) \
    ENGINE_JSON_DETAIL_CAT(ENGINE_JSON_DETAIL_FIELD_, ENGINE_JSON_DETAIL_IS_PAIR(entry))(Type, entry)
#define ENGINE_JSON_DETAIL_FIELD_0(Type, member) ::engine::JsonField(#member, &Type::member)
#define ENGINE_JSON_DETAIL_FIELD_1(Type, pair) ENGINE_JSON_DETAIL_NAMED(Type, ENGINE_JSON_DETAIL_UNWRAP pair)
#define ENGINE_JSON_DETAIL_UNWRAP(...) __VA_ARGS__
#define ENGINE_JSON_DETAIL_NAMED(Type, ...) ENGINE_JSON_DETAIL_NAMED_(Type, __VA_ARGS__)
#define ENGINE_JSON_DETAIL_NAMED_(Type, member, name) ::engine::JsonField(name, &Type::member)
