/*
 * Escapes text byte by byte for use in URLs and form bodies. A literal "+" is not among the kept
 * bytes and becomes "%2B", so it cannot be confused with an escaped blank.
 */
#include "platform/engine/net/UrlEscaping.h"

namespace engine {
namespace {

bool IsKept(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '_' || byte == '.' || byte == '*';
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // char may be signed; without the cast, bytes from 0x80 up could give a negative table
        // index.
        const auto byte = static_cast<unsigned char>(character);
        if (IsKept(byte)) {
            escaped.push_back(character);
        } else if (byte == ' ') {
            escaped.push_back('+');
        } else {
            escaped.push_back('%');
            // High half first: "/" is 0x2F and becomes "%2F".
            escaped.push_back(kHexDigits[byte >> 4U]);
            escaped.push_back(kHexDigits[byte & 0x0FU]);
        }
    }
    return escaped;
}

}  // namespace engine
