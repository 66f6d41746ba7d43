#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/json/JsonFields.h"

namespace engine {

namespace json_detail {
// Blank text gives none quietly; broken text, or JSON that is not an object, logs an error.
std::optional<Json> ParseRecordText(std::string_view text);
std::string Indented(const std::string& compactText);
}  // namespace json_detail

// The engine's JSON form of plain records (see ENGINE_JSON_FIELDS): compact, members in mapping
// order, enumerations as numbers. Reading is forgiving: missing members keep their current
// values, unknown members are ignored, and a member of another JSON kind keeps its value.
class JsonUtility {
public:
    template <JsonRecord T>
    [[nodiscard]] static std::string ToJson(const T& record, bool prettyPrint = false) {
        std::string text;
        JsonWriter out(text);
        JsonCodec<T>::Write(out, record);
        return prettyPrint ? json_detail::Indented(text) : text;
    }

    // A default record when the text cannot be read.
    template <JsonRecord T>
    [[nodiscard]] static T FromJson(std::string_view text) {
        T record{};
        FromJsonOverwrite(text, record);
        return record;
    }

    // Leaves the record untouched when the text cannot be read.
    template <JsonRecord T>
    static void FromJsonOverwrite(std::string_view text, T& record) {
        if (const auto json = json_detail::ParseRecordText(text)) {
            JsonCodec<T>::Read(*json, record);
        }
    }

    // The same from a document already parsed; anything but an object leaves the record untouched.
    template <JsonRecord T>
    static void FromJsonDocumentOverwrite(const Json& json, T& record) {
        JsonCodec<T>::Read(json, record);
    }
};

}  // namespace engine
