#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The general JSON document: members keep the order in which they were read or added.
using Json = nlohmann::ordered_json;

// Documents nested deeper than this are refused, so hostile text cannot exhaust the stack.
inline constexpr int kMaxJsonDepth = 512;

// Parses a whole text. A fault (syntax, bad UTF-8, nesting too deep) gives none and logs one
// error that starts with `source`, so the reader of the log knows which text was broken.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, std::string_view source = "JSON");

// Compact text, or indented by four blanks. Bytes that are not UTF-8 are written as U+FFFD.
[[nodiscard]] std::string WriteJson(const Json& json, bool prettyPrint = false);

}  // namespace engine
