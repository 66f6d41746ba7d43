#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// The standard alphabet with '=' padding. Decoding skips blanks (space, tab, CR, LF) anywhere,
// as the original does, and gives none for any other fault.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    static std::optional<std::string> DecodeToString(std::string_view text);
};

}  // namespace sys
