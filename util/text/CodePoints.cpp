/*
 * Converts UTF-8 to code points and back, and answers case and white-space questions about single
 * code points. Decode checks each sequence against what its lead byte promises and stores a byte
 * it cannot use as a value from U+DC80 to U+DCFF, which Encode turns back into that byte.
 * Classification and case mapping of other non-ASCII characters go through one shared locale
 * handle; ASCII, escapes and the case where that locale cannot be opened use plain range checks.
 */
#include "util/text/CodePoints.h"

#include <locale.h>
#include <wctype.h>

namespace Tessel_Framework::CodePoints {

namespace {

// Stray bytes 0x80..0xFF map into the low-surrogate block, which valid UTF-8 can never produce.
constexpr char32_t kEscapeBase = 0xDC00;
// Escapes start at 0x80 because a lower byte is a complete sequence by itself and cannot fail to
// decode.
constexpr char32_t kFirstEscape = kEscapeBase + 0x80;
constexpr char32_t kLastEscape = kEscapeBase + 0xFF;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// What a lead byte promises: how many bytes the sequence has, the smallest value that needs that
// many, and which bits of the lead belong to the value.
struct Sequence {
    std::size_t length;
    char32_t minimum;  // smaller values are overlong encodings
    unsigned char leadMask;
};

// The sequence a lead byte opens, or length 0 for a byte that opens none.
Sequence SequenceOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1, 0, 0x7F};
    }
    if (lead >= 0xC2 && lead < 0xE0) {
        return {2, 0x80, 0x1F};
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        return {3, 0x800, 0x0F};
    }
    if (lead >= 0xF0 && lead < 0xF5) {
        return {4, 0x10000, 0x07};
    }
    // Continuation bytes end up here, as do 0xC0 and 0xC1, which could only open overlong forms of
    // ASCII, and 0xF5 upwards, which would pass U+10FFFF.
    return {0, 0, 0};
}

// The C.UTF-8 character classes cover the whole of Unicode; without them only ASCII letters have a case.
class UnicodeClasses {
public:
    // newlocale returns a zero handle when the locale cannot be opened; Available reports that,
    // and the destructor then has nothing to free.
    UnicodeClasses() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{})) {}
    ~UnicodeClasses() {
        if (locale_ != locale_t{}) {
            freelocale(locale_);
        }
    }
    UnicodeClasses(const UnicodeClasses&) = delete;
    UnicodeClasses& operator=(const UnicodeClasses&) = delete;

    [[nodiscard]] bool Available() const { return locale_ != locale_t{}; }
    [[nodiscard]] locale_t Handle() const { return locale_; }

private:
    locale_t locale_;
};

// The locale is opened on first use and shared from then on; the language runs this initialization
// once even when several threads arrive together.
const UnicodeClasses& Classes() {
    static const UnicodeClasses classes;
    return classes;
}

bool IsAscii(char32_t codePoint) {
    return codePoint < 0x80;
}

bool IsEscape(char32_t codePoint) {
    return codePoint >= kFirstEscape && codePoint <= kLastEscape;
}

// Escapes stand for raw bytes, not characters. Keeping them from the locale functions means a case
// conversion leaves them alone and Encode can still restore the byte.
bool UsesUnicodeClasses(char32_t codePoint) {
    return !IsAscii(codePoint) && !IsEscape(codePoint) && Classes().Available();
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string result;
    // Each pass consumes at least one byte and adds one code point, so the byte count is an upper
    // bound.
    result.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[position]);
        const Sequence sequence = SequenceOf(lead);
        // A sequence cut off by the end of the text is invalid from the start, which keeps the
        // loop below from reading past the end.
        bool valid = sequence.length != 0 && position + sequence.length <= utf8.size();
        char32_t codePoint = lead & sequence.leadMask;
        for (std::size_t offset = 1; valid && offset < sequence.length; ++offset) {
            const auto byte = static_cast<unsigned char>(utf8[position + offset]);
            valid = IsContinuation(byte);
            // Each continuation byte adds six bits: for 0xC3 0xA9 the lead leaves 3, and 3 * 64 +
            // 0x29 gives 0xE9.
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        // Well-formed bytes can still carry a forbidden value: 0xE0 0x80 0x80 gives 0, below the
        // three-byte minimum of 0x800. Refusing surrogates also keeps real text apart from the
        // escapes.
        valid = valid && codePoint >= sequence.minimum && codePoint <= 0x10FFFF &&
                !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
        if (valid) {
            result.push_back(codePoint);
            position += sequence.length;
        } else {
            // Only the lead is consumed, so the bytes after it get their own chance: 0xC3 0x41
            // gives U+DCC3 and then 'A'.
            result.push_back(kEscapeBase + lead);
            ++position;
        }
    }
    return result;
}

std::string Encode(std::u32string_view codePoints) {
    std::string result;
    result.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        // Must come before the width tests, or an escape such as U+DC80 would be written as three
        // bytes instead of the single byte 0x80.
        if (IsEscape(codePoint)) {
            result.push_back(static_cast<char>(codePoint - kEscapeBase));
        } else if (codePoint < 0x80) {
            result.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            result.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            result.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
            result.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }
    return result;
}

bool IsUpper(char32_t codePoint) {
    if (UsesUnicodeClasses(codePoint)) {
        return iswupper_l(static_cast<wint_t>(codePoint), Classes().Handle()) != 0;
    }
    return codePoint >= U'A' && codePoint <= U'Z';
}

bool IsLower(char32_t codePoint) {
    if (UsesUnicodeClasses(codePoint)) {
        return iswlower_l(static_cast<wint_t>(codePoint), Classes().Handle()) != 0;
    }
    return codePoint >= U'a' && codePoint <= U'z';
}

bool IsDigit(char32_t codePoint) {
    return codePoint >= U'0' && codePoint <= U'9';
}

bool IsWhiteSpace(char32_t codePoint) {
    if (UsesUnicodeClasses(codePoint)) {
        return iswspace_l(static_cast<wint_t>(codePoint), Classes().Handle()) != 0;
    }
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return codePoint == U' ' || (codePoint >= U'\t' && codePoint <= U'\r');
}

char32_t ToUpper(char32_t codePoint) {
    if (UsesUnicodeClasses(codePoint)) {
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(codePoint), Classes().Handle()));
    }
    return codePoint >= U'a' && codePoint <= U'z' ? codePoint - (U'a' - U'A') : codePoint;
}

char32_t ToLower(char32_t codePoint) {
    if (UsesUnicodeClasses(codePoint)) {
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(codePoint), Classes().Handle()));
    }
    return codePoint >= U'A' && codePoint <= U'Z' ? codePoint + (U'a' - U'A') : codePoint;
}

}  // namespace Tessel_Framework::CodePoints
