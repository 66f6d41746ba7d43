#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sys {

// MD5 digests for checksums and keys that other systems compute the same way; not for security.
class MD5 {
public:
    static std::array<std::uint8_t, 16> ComputeHash(std::span<const std::uint8_t> bytes);
    // The digest of the bytes (for text: its UTF-8 bytes) as 32 lower-case hexadecimal digits.
    static std::string HashHex(std::span<const std::uint8_t> bytes);
    static std::string HashHex(std::string_view text);
};

}  // namespace sys
