/*
 * Turns text into a JSON document and back. ParseJson measures the nesting before it parses, so
 * text that is too deep never reaches the parser, and parser exceptions end here as a logged error
 * and an empty result.
 */
#include "platform/engine/json/Json.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

// Counts how deep arrays and objects nest, outside strings. Stops early once past the limit.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= kMaxJsonDepth; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // For [[1],{}] the depth runs 1, 2, 1, 2, 1, 0 and the result is 2. Mismatched
            // brackets are left for the parser to report.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view source) {
    if (NestingDepth(text) > kMaxJsonDepth) {
        Debug::LogError(fmt::format("{}: JSON nested deeper than {} levels", source, kMaxJsonDepth));
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& fault) {
        Debug::LogError(fmt::format("{}: {}", source, fault.what()));
        return std::nullopt;
    }
}

std::string WriteJson(const Json& json, bool prettyPrint) {
    return json.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
