#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// A base-ten number that keeps the scale it was written with, as prices are: "2.00" stays "2.00" and "2"
// stays "2". It holds up to 18 significant digits, which every price fits.
class Decimal {
public:
    constexpr Decimal() noexcept = default;

    // Invariant form: an optional sign, digits, an optional "." and digits. None for anything else, or for
    // more digits than the number holds.
    [[nodiscard]] static std::optional<Decimal> Parse(std::string_view text);

    // The digits as written, with the process culture's decimal separator.
    [[nodiscard]] std::string ToString() const;
    // The nearest single or double-precision number to the exact value.
    [[nodiscard]] float ToSingle() const;
    [[nodiscard]] double ToDouble() const;

    [[nodiscard]] constexpr std::int64_t Unscaled() const noexcept { return unscaled_; }
    [[nodiscard]] constexpr int Scale() const noexcept { return scale_; }

    // Equal when written the same: 2.00 and 2 differ, as their texts do.
    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    constexpr Decimal(std::int64_t unscaled, int scale) noexcept : unscaled_(unscaled), scale_(scale) {}
    [[nodiscard]] std::string InvariantText() const;

    std::int64_t unscaled_ = 0;
    int scale_ = 0;
};

}  // namespace sys
