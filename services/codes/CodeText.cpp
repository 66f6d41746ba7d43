/*
 * Lowers only A to Z, by arithmetic rather than by locale: "PROMO-7" becomes "promo-7", with its
 * length unchanged.
 */
#include "services/codes/CodeText.h"

#include <algorithm>

namespace Quillmoss::Http {

std::string LowerInvariant(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

}  // namespace Quillmoss::Http
