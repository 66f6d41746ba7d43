/*
 * Converts bytes to Base64 text and back. Both encoders end in the span version, which works
 * through groups of three bytes; both decoders share one template that differs only in the
 * container it fills. The alphabet string is the single source for both directions, because the
 * decoding table is built from it at compile time.
 */
#include "platform/sys/Base64.h"

#include <array>

namespace sys {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its position in the alphabet, and everything else, '=' included, to -1. The
// index goes through unsigned char because a plain char may be negative.
constexpr std::array<std::int8_t, 256> DecodeTable = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}();

constexpr bool IsSkipped(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

template <typename Output>
std::optional<Output> DecodeInto(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text) {
        if (!IsSkipped(c)) {
            symbols.push_back(c);
        }
    }
    // Blanks no longer count here, so text that lacks its padding is refused. Empty text passes
    // and decodes to an empty result, not to none.
    if (symbols.size() % 4 != 0) {
        return std::nullopt;
    }
    // At most two '=' count as padding. A third one, or one in the middle, reaches the table
    // lookup below and fails there.
    std::size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') {
        ++padding;
    }
    Output out;
    out.reserve(symbols.size() / 4 * 3);
    std::uint32_t buffer = 0;
    const std::size_t dataEnd = symbols.size() - padding;
    for (std::size_t i = 0; i < dataEnd; ++i) {
        const std::int8_t value = DecodeTable[static_cast<unsigned char>(symbols[i])];
        if (value < 0) {
            return std::nullopt;
        }
        // Each symbol adds 6 bits, so four fill 24 bits, or three bytes: "TWFu" is 19, 22, 5, 46
        // and gives 77, 97, 110, which is "Man".
        buffer = buffer << 6 | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            out.push_back(static_cast<typename Output::value_type>(buffer >> 16 & 0xFF));
            out.push_back(static_cast<typename Output::value_type>(buffer >> 8 & 0xFF));
            out.push_back(static_cast<typename Output::value_type>(buffer & 0xFF));
            buffer = 0;
        }
    }
    // The unused low bits of a padded group are ignored, as the original does.
    if (padding == 1) {
        // Three symbols hold 18 bits, of which the upper 16 are two bytes: "TWE=" gives "Ma".
        out.push_back(static_cast<typename Output::value_type>(buffer >> 10 & 0xFF));
        out.push_back(static_cast<typename Output::value_type>(buffer >> 2 & 0xFF));
    } else if (padding == 2) {
        // Two symbols hold 12 bits, of which the upper 8 are one byte: "TQ==" gives 1232 >> 4 =
        // 77, which is "M".
        out.push_back(static_cast<typename Output::value_type>(buffer >> 4 & 0xFF));
    }
    return out;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 5 bytes need (5 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16 |
                                    static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
        out.push_back(Alphabet[group >> 18 & 63]);
        out.push_back(Alphabet[group >> 12 & 63]);
        out.push_back(Alphabet[group >> 6 & 63]);
        out.push_back(Alphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left. The absent ones count as zero bits, and '=' stands in for
        // each symbol that would hold nothing else: "M" becomes "TQ==", "Ma" becomes "TWE=".
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (rest == 2) {
            group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        }
        out.push_back(Alphabet[group >> 18 & 63]);
        out.push_back(Alphabet[group >> 12 & 63]);
        out.push_back(rest == 2 ? Alphabet[group >> 6 & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    return DecodeInto<std::vector<std::uint8_t>>(text);
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
    return DecodeInto<std::string>(text);
}

}  // namespace sys
