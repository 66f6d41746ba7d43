#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// The id an animator gives a state, layer or parameter name: the CRC-32 of its bytes, as a signed 32-bit
// number. The same name gives the same id on every run, so ids may be kept in constants and fields.
[[nodiscard]] constexpr std::int32_t AnimatorNameHash(std::string_view name) noexcept {
    constexpr std::uint32_t kPolynomial = 0xEDB88320U;
    constexpr auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < table.size(); ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) {
                value = (value & 1U) != 0 ? (value >> 1U) ^ kPolynomial : value >> 1U;
            }
            table.at(i) = value;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char character : name) {
        crc = kTable.at((crc ^ static_cast<unsigned char>(character)) & 0xFFU) ^ (crc >> 8U);
    }
    return static_cast<std::int32_t>(~crc);
}

}  // namespace engine
