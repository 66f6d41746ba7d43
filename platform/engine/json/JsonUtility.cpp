/*
 * Turns text into a JSON object that a record codec can read, refusing other kinds of JSON, and
 * gives compact JSON text an indented layout by parsing and writing it again.
 */
#include "platform/engine/json/JsonUtility.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/log/Debug.h"

namespace engine::json_detail {

std::optional<Json> ParseRecordText(std::string_view text) {
    // Empty text passes too, as all_of holds for an empty range.
    const bool blank = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    if (blank) {
        return std::nullopt;
    }
    auto json = ParseJson(text, "JsonUtility");
    if (json && !json->is_object()) {
        Debug::LogError(fmt::format("JsonUtility: expected a JSON object, found {}", json->type_name()));
        return std::nullopt;
    }
    return json;
}

std::string Indented(const std::string& compactText) {
    return WriteJson(Json::parse(compactText), true);
}

}  // namespace engine::json_detail
