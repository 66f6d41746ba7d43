/*
 * Checks names and comments, and escapes values, for text that is to be pasted into C++ source.
 * The checks only answer yes or no, while StringLiteral accepts any bytes and rewrites what it
 * must. DecodeAt serves both sides: IsLineComment refuses a line it cannot decode, whereas
 * StringLiteral escapes the failing byte and goes on. The functions keep no state, so they can be
 * called in any order.
 */
#include "state/keys/CppSourceText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace Quillmoss::VoveVuzuruzad::CppSourceText {
namespace {

// Keywords and alternative tokens of C++20; contextual words (final, override, import, module) are usable.
constexpr std::array<std::string_view, 92> kReservedWords = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",
};

// Too few words would leave empty views at the end of the array and stop the build here; too many
// do not fit the array at all.
static_assert(std::ranges::none_of(kReservedWords, &std::string_view::empty),
              "the count above matches the words");

// The backslash between the question marks keeps this literal from being a trigraph itself; its
// value is still three characters long.
constexpr std::string_view kTrigraphOfBackslash = "?\?/";

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The code point of the well-formed UTF-8 sequence that starts at `at`, or none for a stray, truncated,
// overlong or surrogate sequence.
std::optional<Decoded> DecodeAt(std::string_view bytes, std::size_t at) {
    // The caller must pass `at` below the size. The cast matters because plain char may be signed,
    // which would put bytes from 0x80 up outside the ranges tested below.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80U) {
        return Decoded{lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // Bounds of the second byte; the leads E0, ED, F0 and F4 narrow them, which rules out bad
    // sequences before the code point is built.
    unsigned char lowestSecond = 0x80U;
    unsigned char highestSecond = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        codePoint = lead & 0x0FU;
        lowestSecond = lead == 0xE0U ? 0xA0U : 0x80U;   // no overlong forms
        highestSecond = lead == 0xEDU ? 0x9FU : 0xBFU;  // no surrogates
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        codePoint = lead & 0x07U;
        lowestSecond = lead == 0xF0U ? 0x90U : 0x80U;
        highestSecond = lead == 0xF4U ? 0x8FU : 0xBFU;  // nothing past U+10FFFF
    } else {
        return std::nullopt;
    }
    // Comes before the later bytes are read: a text that ends in a lone E2 is refused here instead
    // of being read past its end.
    if (at + length > bytes.size()) {
        return std::nullopt;
    }
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < lowestSecond || second > highestSecond) {
        return std::nullopt;
    }
    for (std::size_t offset = 1; offset < length; ++offset) {
        const auto next = static_cast<unsigned char>(bytes[at + offset]);
        if (!IsContinuation(next)) {
            return std::nullopt;
        }
        // Each step makes room for six more bits. For E2 82 AC the value goes from 0x2 to 0x82 to
        // 0x20AC, the euro sign.
        codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    return Decoded{codePoint, length};
}

// Characters a reader of the source cannot see, or that reorder what is shown around them, so that a
// literal would look like something it is not: the C1 controls, the bidirectional marks, embeddings,
// overrides and isolates, the zero-width characters, the line and paragraph separators and the byte
// order mark.
constexpr bool IsHiddenCharacter(char32_t codePoint) {
    return (codePoint >= 0x80 && codePoint <= 0x9F) || codePoint == 0x061C ||
           (codePoint >= 0x200B && codePoint <= 0x200F) || (codePoint >= 0x2028 && codePoint <= 0x202E) ||
           (codePoint >= 0x2060 && codePoint <= 0x2069) || codePoint == 0xFEFF;
}

// Three digits always, so a digit that follows can never be read as part of the escape.
void AppendOctalEscape(std::string& out, unsigned char byte) {
    // Writes the byte's top two bits, then two groups of three: 0x85 becomes \205.
    out.push_back('\\');
    out.push_back(static_cast<char>('0' + ((byte >> 6U) & 0x7U)));
    out.push_back(static_cast<char>('0' + ((byte >> 3U) & 0x7U)));
    out.push_back(static_cast<char>('0' + (byte & 0x7U)));
}

void AppendAscii(std::string& out, char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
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
        case '?':
            // The test is on the output so far, so three question marks in a row come out as ?\?\?
            // and no two stay adjacent.
            out += (!out.empty() && out.back() == '?') ? "\\?" : "?";
            return;
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20U || byte == 0x7FU) {
        AppendOctalEscape(out, byte);
    } else {
        out.push_back(c);
    }
}

}  // namespace

bool IsIdentifier(std::string_view name) {
    if (name.empty() || IsAsciiDigit(name.front())) {
        return false;
    }
    const bool allowedCharacters =
        std::ranges::all_of(name, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
    if (!allowedCharacters) {
        return false;
    }
    // Thus _Foo and a__b are refused while _foo and a lone underscore pass.
    const bool reservedToImplementation =
        name.find("__") != std::string_view::npos ||
        (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z');
    return !reservedToImplementation && std::ranges::find(kReservedWords, name) == kReservedWords.end();
}

bool IsNamespacePath(std::string_view path) {
    if (path.empty()) {
        return true;
    }
    constexpr std::string_view kSeparator = "::";
    bool first = true;
    while (true) {
        const auto separator = path.find(kSeparator);
        const std::string_view segment = path.substr(0, separator);
        // An empty segment fails IsIdentifier, which is how A:: and ::A are refused. Only a
        // leading std is refused, so Tools::std passes.
        if (!IsIdentifier(segment) || (first && segment == "std")) {
            return false;
        }
        if (separator == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(separator + kSeparator.size());
        first = false;
    }
}

bool IsLineComment(std::string_view line) {
    if (line.empty()) {
        return true;
    }
    if (!line.starts_with("//")) {
        return false;
    }
    for (std::size_t at = 0; at < line.size();) {
        const auto decoded = DecodeAt(line, at);
        // A newline is refused with the other control characters, so one line cannot carry a
        // second one out of the comment.
        if (!decoded || IsHiddenCharacter(decoded->codePoint) ||
            (decoded->codePoint < 0x20 && decoded->codePoint != '\t') || decoded->codePoint == 0x7F) {
            return false;
        }
        at += decoded->length;
    }
    // The line starts with two slashes, so the search finds something and the +1 cannot wrap.
    // Trailing blanks are skipped because some compilers still join lines when blanks follow the
    // backslash.
    const std::string_view visible = line.substr(0, line.find_last_not_of(" \t") + 1);
    return !visible.ends_with('\\') && !visible.ends_with(kTrigraphOfBackslash);
}

std::string StringLiteral(std::string_view bytes) {
    std::string out = "\"";
    out.reserve(bytes.size() + 2);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto decoded = DecodeAt(bytes, at);
        // Only the one failing byte is escaped and decoding resumes at the next, so FF followed by
        // A gives \377A and valid text after damage stays readable.
        if (!decoded) {
            AppendOctalEscape(out, static_cast<unsigned char>(bytes[at]));
            ++at;
        } else if (decoded->length == 1) {
            AppendAscii(out, bytes[at]);
            ++at;
        } else if (IsHiddenCharacter(decoded->codePoint)) {
            // All bytes of the character are escaped: the zero-width space U+200B becomes
            // \342\200\213.
            for (std::size_t offset = 0; offset < decoded->length; ++offset) {
                AppendOctalEscape(out, static_cast<unsigned char>(bytes[at + offset]));
            }
            at += decoded->length;
        } else {
            // Copied raw, so the bytes survive only if the compiler reads the source and stores
            // narrow literals as UTF-8.
            out.append(bytes.substr(at, decoded->length));
            at += decoded->length;
        }
    }
    out.push_back('"');
    return out;
}

}  // namespace Quillmoss::VoveVuzuruzad::CppSourceText
