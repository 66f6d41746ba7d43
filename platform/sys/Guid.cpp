/*
 * Makes, reads and writes 128-bit identifiers. TryParse trims blanks and lets the remaining length
 * choose the text form, then ReadHex turns the digits into 16 bytes; Parse is the same path with
 * an exception in place of none. ToString walks the bytes in the same order and breaks them at the
 * same GroupEnds, so its "N", "D", "B" and "P" texts can be read back.
 */
#include "platform/sys/Guid.h"

#include <algorithm>
#include <openssl/rand.h>
#include <random>
#include <stdexcept>

#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

constexpr std::size_t GroupEnds[] = {4, 6, 8, 10};  // bytes after which the dashed form breaks

std::optional<std::array<std::uint8_t, 16>> ReadHex(std::string_view text, bool dashed) {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t position = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        // A dash is due before bytes 4, 6, 8 and 10, which puts them at text positions 8, 13, 18
        // and 23. The test increments position past the dash, so the digits of the byte follow
        // directly.
        if (dashed && std::find(std::begin(GroupEnds), std::end(GroupEnds), i) != std::end(GroupEnds)) {
            if (position >= text.size() || text[position++] != '-') {
                return std::nullopt;
            }
        }
        if (position + 2 > text.size()) {
            return std::nullopt;
        }
        const int high = detail::HexDigitValue(text[position]);
        const int low = detail::HexDigitValue(text[position + 1]);
        // Must come before the shift: a negative value marks a character that is no hexadecimal
        // digit and would otherwise be folded into the byte.
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
        position += 2;
    }
    if (position != text.size()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // The system generator is unavailable: identifiers must still be unique, not secret.
        std::random_device device;
        for (auto& byte : bytes) {
            byte = static_cast<std::uint8_t>(device());
        }
    }
    // Only the high four bits change: 0xAB becomes 0x4B, so the third group of the text starts
    // with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Only the top two bits change: 0xFF becomes 0xBF, so the fourth group starts with 8, 9, a or
    // b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) noexcept {
    text = detail::TrimBlanks(text);
    std::optional<std::array<std::uint8_t, 16>> bytes;
    if (text.size() == 32) {
        bytes = ReadHex(text, false);
    } else if (text.size() == 36) {
        bytes = ReadHex(text, true);
    } else if (text.size() == 38 &&
               ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        // Drops the bracket at each end, leaving the 36-character dashed form. A mixed pair such
        // as "{...)" never gets here and gives none.
        bytes = ReadHex(text.substr(1, 36), true);
    }
    if (!bytes) {
        return std::nullopt;
    }
    return Guid(*bytes);
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text)) {
        return *guid;
    }
    throw std::invalid_argument("Guid: \"" + std::string(text) + "\" is not a GUID");
}

std::string Guid::ToString(std::string_view format) const {
    const bool dashed = format != "N" && format != "n";
    std::string out;
    // 38 is the longest form: 32 digits, 4 dashes and 2 brackets.
    out.reserve(38);
    if (format == "B" || format == "b") {
        out.push_back('{');
    } else if (format == "P" || format == "p") {
        out.push_back('(');
    }
    for (std::size_t i = 0; i < 16; ++i) {
        if (dashed && std::find(std::begin(GroupEnds), std::end(GroupEnds), i) != std::end(GroupEnds)) {
            out.push_back('-');
        }
        detail::AppendHexByte(out, bytes_[i]);
    }
    if (format == "B" || format == "b") {
        out.push_back('}');
    } else if (format == "P" || format == "p") {
        out.push_back(')');
    }
    return out;
}

}  // namespace sys
