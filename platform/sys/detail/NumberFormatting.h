#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/Culture.h"
#include "platform/sys/detail/NumberBuffer.h"

// The two kinds of number format: a standard one (a letter and an optional precision of up to
// two digits, "N0", "E3") and a custom picture ("###,##0", "0.0#", "0%").
namespace sys::detail {

struct StandardFormat {
    char letter = 'G';
    int precision = -1;  // -1 when the format gives none
};

// An empty format is "G". None when the text is a custom picture instead.
std::optional<StandardFormat> ParseStandardFormat(std::string_view format) noexcept;

// Formats with F, N, E, G or P (either case); none for any other letter. `generalDigits` is
// the precision of "G" without digits.
std::optional<std::string> FormatStandard(NumberBuffer number, StandardFormat format, int generalDigits,
                                          const NumberFormatInfo& info);

std::string FormatCustom(NumberBuffer number, std::string_view format, const NumberFormatInfo& info);

// "NaN", "Infinity" or "-Infinity", whatever the format.
const std::string& SpecialSymbol(const NumberBuffer& number, const NumberFormatInfo& info);

}  // namespace sys::detail
