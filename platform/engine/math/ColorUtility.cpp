/*
 * Reads a colour from a hex code or a name and writes one as upper-case hex digits. Text that
 * starts with # goes to the hex reader alone, other text to a search of the name table; either
 * gives an empty result on failure. The work is done in bytes, and Color32's conversions lead to
 * and from the float Color.
 */
#include "platform/engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <optional>

#include "platform/engine/math/Color32.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// Names must be in lower case, as SameLetters lowers only the searched text. The size must match
// the entries: a spare one would have an empty name and match empty text. The values stand apart
// from Color's constants; green is (0, 128, 0) here but full green there.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

std::optional<std::uint8_t> HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return static_cast<std::uint8_t>(digit - '0');
    }
    if (digit >= 'a' && digit <= 'f') {
        return static_cast<std::uint8_t>(digit - 'a' + 10);
    }
    if (digit >= 'A' && digit <= 'F') {
        return static_cast<std::uint8_t>(digit - 'A' + 10);
    }
    return std::nullopt;
}

// The channels of "RGB", "RGBA", "RRGGBB" or "RRGGBBAA".
std::optional<Color32> ParseHex(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha stays 255 when the digits hold only three channels.
    std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        unsigned value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const auto digit = HexDigit(digits[channel * width + i]);
            if (!digit) {
                return std::nullopt;
            }
            value = value * 16 + *digit;
        }
        // Times 17 repeats the digit: A is 10, and 170 is AA.
        channels.at(channel) = static_cast<std::uint8_t>(shortForm ? value * 17 : value);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

bool SameLetters(std::string_view text, std::string_view lowerCaseName) {
    if (text.size() != lowerCaseName.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Lowers ASCII letters only, without regard to the locale.
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != lowerCaseName[i]) {
            return false;
        }
    }
    return true;
}

std::optional<Color32> ParseName(std::string_view text) {
    for (const auto& [name, value] : kNamedColors) {
        if (SameLetters(text, name)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    // A lone # leaves no digits, a length ParseHex refuses.
    const std::optional<Color32> parsed = text.starts_with('#') ? ParseHex(text.substr(1)) : ParseName(text);
    if (!parsed) {
        // The caller's colour keeps its value on failure.
        return false;
    }
    color = *parsed;
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    // The conversion clamps and rounds: 0.25 becomes 63.75, then 64, written as 40; 1.5 becomes
    // FF.
    const Color32 bytes = color;
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 bytes = color;
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace engine
