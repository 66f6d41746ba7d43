#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Culture.h"

// The grammar of date format strings, shared by the date formatter and the exact parser.
namespace sys::detail {

struct DatePatternToken {
    char field = 0;  // a format letter, ':' (time separator) or '/' (date separator); 0 for a literal
    int count = 0;   // how often the letter repeats
    std::string literal;

    [[nodiscard]] bool IsField() const noexcept { return field != 0; }
};

struct ExpandedPattern {
    std::string pattern;
    bool useInvariant = false;  // the fixed internet formats ignore the culture's names and separators
    bool toUniversal = false;   // "U" converts the value to UTC first
};

// A one-letter format names a standard pattern of the culture; an empty format is "G"; any
// other text is a custom pattern. None for a single character that names no standard pattern.
std::optional<ExpandedPattern> ExpandDatePattern(std::string_view format, const DateTimeFormatInfo& info);

// None for an unterminated quote, a trailing backslash or '%', or more than seven fraction
// letters.
std::optional<std::vector<DatePatternToken>> TokenizeDatePattern(std::string_view pattern);

// A format ready to apply: its tokens and the names and separators they stand for.
struct CompiledDatePattern {
    std::vector<DatePatternToken> tokens;
    const DateTimeFormatInfo* info = nullptr;
    bool toUniversal = false;
};

// Expands and tokenizes the format for the culture; none when either step refuses it.
std::optional<CompiledDatePattern> CompileDatePattern(std::string_view format, const Culture& culture);

}  // namespace sys::detail
