#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace engine {

// Colours as HTML texts.
class ColorUtility {
public:
    ColorUtility() = delete;

    // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; a missing alpha is
    // opaque, a short digit stands for itself twice) or a colour name of either case: red, cyan, blue,
    // darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey (or gray), black, orange,
    // brown, maroon, green, olive, navy, teal, aqua, magenta. False, and `color` untouched, for anything
    // else (blanks included).
    [[nodiscard]] static bool TryParseHtmlString(std::string_view text, Color& color);

    // "RRGGBB" and "RRGGBBAA" in upper-case hex, without "#"; channels clamped to 0..1 and rounded.
    [[nodiscard]] static std::string ToHtmlStringRGB(const Color& color);
    [[nodiscard]] static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
