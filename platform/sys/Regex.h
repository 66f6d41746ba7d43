#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/RegexMatch.h"

namespace sys {

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1 << 0,
    Multiline = 1 << 1,
    ExplicitCapture = 1 << 2,
    Singleline = 1 << 4,
    IgnorePatternWhitespace = 1 << 5,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) noexcept {
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct RegexError {
    std::string message;
    std::size_t offset = 0;  // where in the pattern compiling stopped
};

// Regular expressions over UTF-8 text (PCRE2 with Unicode classes, so \d, \w and \s are the
// Unicode ones as in the original). A bad pattern is not an exception: Create gives none and,
// when asked, the compiler's message and offset, and the static helpers treat it as matching
// nothing. Positions are byte offsets. A compiled Regex is immutable and may be shared by threads.
class Regex {
public:
    static std::optional<Regex> Create(std::string_view pattern, RegexOptions options = RegexOptions::None,
                                       RegexError* error = nullptr);

    [[nodiscard]] bool IsMatch(std::string_view input, std::size_t startAt = 0) const;
    [[nodiscard]] ::sys::Match Match(std::string_view input, std::size_t startAt = 0) const;
    // Successive matches; after an empty match the search moves on by one character.
    [[nodiscard]] std::vector<::sys::Match> Matches(std::string_view input, std::size_t startAt = 0) const;

    // The replacement may use $1, ${name}, $0 or $& (the match), $` and $' (the text before and
    // after it), $+ (the last group), $_ (the input) and $$; an unknown reference stays as written.
    // A negative count replaces every match.
    [[nodiscard]] std::string Replace(std::string_view input, std::string_view replacement,
                                      int count = -1) const;
    [[nodiscard]] std::string Replace(std::string_view input,
                                      const std::function<std::string(const ::sys::Match&)>& evaluator,
                                      int count = -1) const;
    // The pieces between matches, with the text of capturing groups between them.
    [[nodiscard]] std::vector<std::string> Split(std::string_view input) const;

    [[nodiscard]] const std::string& Pattern() const noexcept;

    static bool IsMatch(std::string_view input, std::string_view pattern, RegexOptions options);
    static ::sys::Match Match(std::string_view input, std::string_view pattern, RegexOptions options);
    static std::string Replace(std::string_view input, std::string_view pattern, std::string_view replacement,
                               RegexOptions options = RegexOptions::None);
    // Backslashes the characters that have a meaning in a pattern.
    static std::string Escape(std::string_view text);

private:
    struct Compiled;
    explicit Regex(std::shared_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) {}

    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace sys
