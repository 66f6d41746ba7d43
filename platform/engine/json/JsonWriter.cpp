/*
 * Appends strings, keys and numbers to the writer's output string as JSON text. String copies runs
 * of plain characters whole and stops only to escape a character or replace a broken byte, so what
 * it adds is well-formed UTF-8 whatever the input. Both Real overloads share one template that
 * takes the digits from to_chars and places the decimal point itself; the integer calls pass
 * to_chars output straight on.
 */
#include "platform/engine/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// U+FFFD in UTF-8, written once for each byte that cannot be read as text.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence that starts at `at`, or 0 when it is not one
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte has a narrower range after some leads: below A0 after E0 would be an
        // overlong form, above 9F after ED a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Likewise, below 90 after F0 is overlong, and above 8F after F4 lies beyond U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end of the text.
    if (at + length > text.size()) {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            constexpr std::string_view digits = "0123456789abcdef";
            out += "\\u00";
            out += digits[c >> 4];
            out += digits[c & 0xF];
    }
}

bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

// Lays out the shortest round-trip digits like the general JSON writer does: plain decimals for
// exponents from -4 to 15, scientific notation outside.
template <class Real>
void AppendReal(std::string& out, Real value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 48> scientific{};
    const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(), value,
                                       std::chars_format::scientific);
    const std::string_view text(scientific.data(), static_cast<std::size_t>(written.ptr - scientific.data()));

    const std::size_t exponentAt = text.find('e');
    std::string_view mantissa = text.substr(0, exponentAt);
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    // from_chars does not accept a leading plus, which to_chars writes for exponents of zero and
    // up.
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    if (mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    // Drops the point to keep bare digits: 1234.5 arrives as 1.2345e+03 and leaves the digits
    // 12345, with the decimal point due after the fourth.
    std::string digits(mantissa.substr(0, 1));
    if (mantissa.size() > 2) {
        digits.append(mantissa.substr(2));
    }
    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1;  // digits before the decimal point
    constexpr int kMaxPlain = 15;
    constexpr int kMinPlain = -4;

    // Whole numbers: 1200 has digits 12 and point 4, so two zeros and .0 follow.
    if (count <= point && point <= kMaxPlain) {
        out += digits;
        out.append(static_cast<std::size_t>(point - count), '0');
        out += ".0";
    } else if (0 < point && point <= kMaxPlain) {
        out.append(digits, 0, static_cast<std::size_t>(point));
        out += '.';
        out.append(digits, static_cast<std::size_t>(point));
    } else if (kMinPlain < point && point <= 0) {
        // 0.00012 has point -3, so three zeros go between the leading 0. and the digits 12.
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else {
        out.append(text.substr(text.front() == '-' ? 1 : 0));
    }
}

template <class Integer>
void AppendInteger(std::string& out, Integer value) {
    // The longest values, such as the lowest int64, take 20 characters, so the conversion always
    // fits.
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), written.ptr);
}

}  // namespace

void JsonWriter::Key(std::string_view key) {
    out_ += '"';
    out_ += key;
    out_ += "\":";
}

void JsonWriter::String(std::string_view text) {
    out_ += '"';
    // Start of the run not yet copied; the text from here up to i can go out unchanged.
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80 && !NeedsEscape(c)) {
            ++i;
            continue;
        }
        const std::size_t length = c < 0x80 ? 0 : Utf8SequenceLength(text, i);
        if (length > 0) {
            i += length;
            continue;
        }
        out_.append(text.substr(plainFrom, i - plainFrom));
        if (c < 0x80) {
            AppendEscaped(out_, c);
        } else {
            out_ += kReplacementCharacter;
        }
        // Steps over one byte only, so the bytes after a broken lead are examined afresh and valid
        // text there survives.
        plainFrom = ++i;
    }
    out_.append(text.substr(plainFrom));
    out_ += '"';
}

void JsonWriter::Integer(std::int64_t value) {
    AppendInteger(out_, value);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    AppendInteger(out_, value);
}

void JsonWriter::Real(float value) {
    AppendReal(out_, value);
}

void JsonWriter::Real(double value) {
    AppendReal(out_, value);
}

}  // namespace engine
