#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// A 128-bit identifier, held in the byte order of its text ("00112233-4455-..." is bytes 0x00,
// 0x11, ...), so ordering follows the text.
class Guid {
public:
    static const Guid Empty;

    constexpr Guid() noexcept = default;
    constexpr explicit Guid(const std::array<std::uint8_t, 16>& bytes) noexcept : bytes_(bytes) {}

    // A random version-4 identifier from the system's cryptographic generator.
    static Guid NewGuid();

    // The forms "N" (32 digits), "D" (dashed), "B" (braces) and "P" (parentheses), in any
    // letter case, with blanks around.
    static std::optional<Guid> TryParse(std::string_view text) noexcept;
    static Guid Parse(std::string_view text);  // throws std::invalid_argument

    // Lower-case "D" by default; also "N", "B" and "P". Any other format gives "D".
    [[nodiscard]] std::string ToString(std::string_view format = {}) const;

    [[nodiscard]] constexpr const std::array<std::uint8_t, 16>& Bytes() const noexcept { return bytes_; }

    // The two halves as whole words: GUIDs key the hot lookups of the variable store, where a
    // comparison of two words beats a byte-wise one.
    [[nodiscard]] constexpr std::array<std::uint64_t, 2> Words() const noexcept {
        return std::bit_cast<std::array<std::uint64_t, 2>>(bytes_);
    }

    friend constexpr bool operator==(const Guid& a, const Guid& b) noexcept { return a.Words() == b.Words(); }
    friend constexpr std::strong_ordering operator<=>(const Guid& a, const Guid& b) noexcept {
        return a.bytes_ <=> b.bytes_;
    }

private:
    std::array<std::uint8_t, 16> bytes_{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace sys

template <>
struct std::hash<sys::Guid> {
    std::size_t operator()(const sys::Guid& guid) const noexcept {
        const auto [first, second] = guid.Words();
        return static_cast<std::size_t>(first ^ (second * 0x9E3779B97F4A7C15ULL));
    }
};
