/*
 * Prepares a date format for use as a list of tokens. CompileDatePattern first has
 * ExpandDatePattern replace a one-letter standard format with its full pattern, then has
 * TokenizeDatePattern split that into fields and literal text, and finally pairs the tokens with
 * the culture data they are to be read with. An unknown letter or a malformed pattern gives none,
 * which is passed on to the caller.
 */
#include "platform/sys/detail/DatePattern.h"

#include <utility>

#include "platform/sys/detail/Text.h"

namespace sys::detail {
namespace {

constexpr std::string_view FieldLetters = "dfFghHKmMstyz";

bool IsFieldLetter(char c) noexcept {
    return FieldLetters.find(c) != std::string_view::npos;
}

// Joins neighbouring pieces of text into one token, so a quoted part followed by an escaped
// character ends up as a single literal. Empty text, such as '' in a pattern, adds no token.
void AppendLiteral(std::vector<DatePatternToken>& tokens, std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (tokens.empty() || tokens.back().IsField()) {
        tokens.emplace_back();
    }
    tokens.back().literal += text;
}

// A single letter after '%', or a separator, stands alone; a letter repeats as far as it goes.
DatePatternToken FieldToken(char letter, int count) {
    DatePatternToken token;
    token.field = letter;
    token.count = count;
    return token;
}

}  // namespace

std::optional<ExpandedPattern> ExpandDatePattern(std::string_view format, const DateTimeFormatInfo& info) {
    if (format.empty()) {
        format = "G";
    }
    // Length alone tells the two kinds apart: "d" is the standard short date, while "dd" is
    // already a pattern. To use one field letter as a pattern it must be written with a percent
    // sign, as in "%d".
    if (format.size() > 1) {
        return ExpandedPattern{std::string(format)};
    }
    switch (format[0]) {
        case 'd':
            return ExpandedPattern{info.shortDatePattern};
        case 'D':
            return ExpandedPattern{info.longDatePattern};
        case 'f':
            return ExpandedPattern{info.longDatePattern + " " + info.shortTimePattern};
        case 'F':
            return ExpandedPattern{info.fullDateTimePattern};
        case 'g':
            return ExpandedPattern{info.shortDatePattern + " " + info.shortTimePattern};
        case 'G':
            return ExpandedPattern{info.shortDatePattern + " " + info.longTimePattern};
        case 'm':
        case 'M':
            return ExpandedPattern{info.monthDayPattern};
        case 'o':
        case 'O':
            // The separators are quoted because a bare ':' or '/' would become a field token and
            // not fixed text. The same holds for the other fixed patterns below.
            return ExpandedPattern{"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK", true};
        case 'r':
        case 'R':
            // GMT needs its quotes, since M on its own would be read as a month field.
            return ExpandedPattern{"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", true};
        case 's':
            return ExpandedPattern{"yyyy'-'MM'-'dd'T'HH':'mm':'ss", true};
        case 't':
            return ExpandedPattern{info.shortTimePattern};
        case 'T':
            return ExpandedPattern{info.longTimePattern};
        case 'u':
            return ExpandedPattern{"yyyy'-'MM'-'dd HH':'mm':'ss'Z'", true};
        case 'U':
            return ExpandedPattern{info.fullDateTimePattern, false, true};
        case 'y':
        case 'Y':
            return ExpandedPattern{info.yearMonthPattern};
        default:
            return std::nullopt;
    }
}

std::optional<std::vector<DatePatternToken>> TokenizeDatePattern(std::string_view pattern) {
    std::vector<DatePatternToken> tokens;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (IsFieldLetter(c)) {
            // A run of the same letter is one field and its length selects the form, so "ddMMyyyy"
            // splits into d 2, M 2 and y 4.
            std::size_t end = i + 1;
            while (end < pattern.size() && pattern[end] == c) {
                ++end;
            }
            const int count = static_cast<int>(end - i);
            // Seven digits already reach a single tick, so a longer fraction field is refused.
            if ((c == 'f' || c == 'F') && count > 7) {
                return std::nullopt;
            }
            tokens.push_back(FieldToken(c, count));
            i = end;
        } else if (c == ':' || c == '/') {
            tokens.push_back(FieldToken(c, 1));
            ++i;
        } else if (c == '\'' || c == '"') {
            std::string text;
            std::size_t j = i + 1;
            while (j < pattern.size() && pattern[j] != c) {
                // Inside quotes a backslash takes the next character as it is, which lets the text
                // contain its own quote mark. A backslash with nothing after it, or a quote that
                // is never closed, fails the pattern.
                if (pattern[j] == '\\') {
                    if (++j == pattern.size()) {
                        return std::nullopt;
                    }
                }
                text.push_back(pattern[j++]);
            }
            if (j == pattern.size()) {
                return std::nullopt;
            }
            AppendLiteral(tokens, text);
            i = j + 1;
        } else if (c == '%') {
            if (i + 1 == pattern.size() || pattern[i + 1] == '%') {
                return std::nullopt;
            }
            const char next = pattern[i + 1];
            // Takes exactly one letter even if more follow, so "%dd" yields two separate d fields
            // of length 1. A percent sign at the end or before another one is refused.
            if (IsFieldLetter(next) || next == ':' || next == '/') {
                tokens.push_back(FieldToken(next, 1));
                i += 2;
            } else {
                ++i;  // the next character is read as itself on the next turn
            }
        } else if (c == '\\') {
            if (i + 1 == pattern.size()) {
                return std::nullopt;
            }
            const std::size_t length = Utf8SequenceLength(pattern[i + 1]);
            AppendLiteral(tokens, pattern.substr(i + 1, length));
            i += 1 + length;
        } else {
            // Moves by whole UTF-8 sequences, so text outside ASCII reaches the literal intact.
            const std::size_t length = Utf8SequenceLength(c);
            AppendLiteral(tokens, pattern.substr(i, length));
            i += length;
        }
    }
    return tokens;
}

std::optional<CompiledDatePattern> CompileDatePattern(std::string_view format, const Culture& culture) {
    const auto expanded = ExpandDatePattern(format, culture.dateTimeFormat);
    if (!expanded) {
        return std::nullopt;
    }
    auto tokens = TokenizeDatePattern(expanded->pattern);
    if (!tokens) {
        return std::nullopt;
    }
    // Fixed patterns use the invariant culture's data, so their text does not change with the
    // culture passed in. The result holds a pointer to the chosen data; when that belongs to the
    // caller's culture, the culture must live as long as the compiled pattern.
    const DateTimeFormatInfo& info =
        expanded->useInvariant ? Culture::Invariant().dateTimeFormat : culture.dateTimeFormat;
    return CompiledDatePattern{std::move(*tokens), &info, expanded->toUniversal};
}

}  // namespace sys::detail
