/*
 * Chooses a name for a new asset by scanning the existing names for the highest number already
 * used after the wanted one. The wanted name is built into a regular expression once, then each
 * existing name is tested both for equality and against that pattern.
 */
#include "util/text/AssetCreationArgs.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Regex.h"
#include "util/text/CodePoints.h"

namespace Tessel_Framework {

namespace {

constexpr std::string_view kUnnamed = "Unnamed";
constexpr std::string_view kNumberSuffixPattern = R"(\s\((\d+)\))";

// An empty name counts as blank too, since all_of is true for an empty range.
bool IsBlank(std::string_view name) {
    const std::u32string characters = CodePoints::Decode(name);
    return std::ranges::all_of(characters,
                               [](char32_t character) { return CodePoints::IsWhiteSpace(character); });
}

// For "Foo" the pattern is Foo\s\((\d+)\). It is not anchored, so the number in "MyFoo (3) old" is
// found as well.
std::optional<sys::Regex> NumberedNamePattern(std::string_view name) {
    sys::RegexError error;
    auto pattern = sys::Regex::Create(std::string(name) + std::string(kNumberSuffixPattern),
                                      sys::RegexOptions::None, &error);
    if (!pattern) {
        engine::Debug::LogWarning("AssetCreationArgs: the name \"" + std::string(name) +
                                  "\" is no valid pattern (" + error.message +
                                  "); only names equal to it are counted");
    }
    return pattern;
}

// The bracketed number that follows the name in an existing name, when there is one that fits an int.
std::optional<std::int64_t> NumberAfterName(const sys::Regex& pattern, const std::string& existing) {
    const sys::Match match = pattern.Match(existing);
    if (!match.Success()) {
        return std::nullopt;
    }
    // The number is the last group: groups in the name itself come before it.
    const std::string& digits = match.Groups()[match.Groups().Count() - 1].Value();
    std::int32_t number = 0;
    // A number above 2,147,483,647 is reported through fault, and a stop before the last character
    // means something other than an ASCII digit was met.
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (fault != std::errc{} || end != digits.data() + digits.size()) {
        engine::Debug::LogWarning("AssetCreationArgs: the number in \"" + existing + "\" is not counted");
        return std::nullopt;
    }
    return number;
}

}  // namespace

void AssetCreationArgs::ValidateName(std::span<const std::string> names) {
    name_ = ValidateName(name_, names);
}

std::string AssetCreationArgs::ValidateName(std::string_view name, std::span<const std::string> names) {
    if (IsBlank(name)) {
        return std::string(kUnnamed);
    }
    const std::optional<sys::Regex> pattern = NumberedNamePattern(name);
    // Wider than the parsed 32-bit number, so adding 1 to 2,147,483,647 below does not overflow.
    // Empty means that no existing name matched.
    std::optional<std::int64_t> highest;
    const auto count = [&highest](std::int64_t number) {
        highest = std::max(highest.value_or(number), number);
    };
    for (const std::string& existing : names) {
        if (existing == name) {
            count(0);
        }
        if (pattern) {
            if (const auto number = NumberAfterName(*pattern, existing)) {
                count(*number);
            }
        }
    }
    if (!highest) {
        return std::string(name);
    }
    // Gaps are not filled: "Foo" and "Foo (2)" count as 0 and 2 and give "Foo (3)", while "Foo"
    // alone gives "Foo (1)".
    return std::string(name) + " (" + std::to_string(*highest + 1) + ")";
}

}  // namespace Tessel_Framework
