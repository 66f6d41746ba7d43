#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace engine {

// How a stretch of text is drawn.
struct TextStyle {
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
    float size = 36.0f;
};

// One thing to lay out: a character, a line break or an inline sprite, with its style.
struct TextElement {
    enum class Kind { Character, LineBreak, Sprite } kind = Kind::Character;
    char32_t character = 0;
    int spriteIndex = -1;
    TextStyle style;
};

// Reads text with the tags <color=#RRGGBB[AA] or a colour name>, <b>, <i>, <size=N>, <br> and
// <sprite=N> and their closing forms; any other tag (an effect tag, a typo) stays in the text as written.
// Without rich text every character is taken as it stands. Bytes that are not UTF-8 show as U+FFFD.
[[nodiscard]] std::vector<TextElement> ParseRichText(std::string_view text, const TextStyle& base,
                                                     bool richText);

// "#RRGGBB", "#RRGGBBAA" or one of the common colour names; none otherwise.
[[nodiscard]] std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
