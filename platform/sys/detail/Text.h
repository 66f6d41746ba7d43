#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small text helpers shared by the formatters and parsers. Everything here is ASCII-only on
// purpose: the process culture is fixed, so nothing may depend on the C or C++ global locale.
namespace sys::detail {

constexpr bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The blanks the number and date parsers skip: tab, line feed, vertical tab, form feed,
// carriage return and space.
constexpr bool IsBlank(char c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr char ToLowerAscii(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

constexpr bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) noexcept {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

constexpr std::string_view TrimBlanks(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Appends the decimal digits of value, zero-padded on the left to at least minDigits.
inline void AppendDecimal(std::string& out, std::uint64_t value, int minDigits = 1) {
    char buffer[24];
    int length = 0;
    do {
        buffer[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = length; i < minDigits; ++i) {
        out.push_back('0');
    }
    while (length > 0) {
        out.push_back(buffer[--length]);
    }
}

// The value of a hexadecimal digit in either case, -1 for any other character.
constexpr int HexDigitValue(char c) noexcept {
    if (IsDigit(c)) {
        return c - '0';
    }
    const char lower = ToLowerAscii(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Appends a byte as two lower-case hexadecimal digits.
inline void AppendHexByte(std::string& out, std::uint8_t byte) {
    constexpr std::string_view Digits = "0123456789abcdef";
    out.push_back(Digits[byte >> 4]);
    out.push_back(Digits[byte & 0xF]);
}

// Number of code points in UTF-8 text (continuation bytes are not counted).
constexpr std::size_t CodePointCount(std::string_view text) noexcept {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// Length in bytes of the UTF-8 sequence that starts with lead (1 for a stray byte).
constexpr std::size_t Utf8SequenceLength(char lead) noexcept {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0 && byte < 0xF8) {
        return 4;
    }
    if (byte >= 0xE0) {
        return byte < 0xF0 ? 3 : 1;
    }
    if (byte >= 0xC0) {
        return 2;
    }
    return 1;
}

}  // namespace sys::detail
