#pragma once

#include <string>
#include <string_view>

// Character-level work on UTF-8 text for the kit's case conversions. Decoding never fails: a byte that starts
// no valid sequence is carried through as an escape and written back unchanged, so malformed input
// round-trips byte for byte instead of being lost.
namespace Tessel_Framework::CodePoints {

[[nodiscard]] std::u32string Decode(std::string_view utf8);
[[nodiscard]] std::string Encode(std::u32string_view codePoints);

// Unicode letter case and white space, and ASCII digits, independent of the process's C locale.
[[nodiscard]] bool IsUpper(char32_t codePoint);
[[nodiscard]] bool IsLower(char32_t codePoint);
[[nodiscard]] bool IsDigit(char32_t codePoint);
[[nodiscard]] bool IsWhiteSpace(char32_t codePoint);
[[nodiscard]] char32_t ToUpper(char32_t codePoint);
[[nodiscard]] char32_t ToLower(char32_t codePoint);

}  // namespace Tessel_Framework::CodePoints
