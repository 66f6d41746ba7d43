#pragma once

#include <cstdint>
#include <optional>
#include <span>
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
    // The caller's own tags open around it: bit i for the i-th of the names it passed (the first 32).
    std::uint32_t marks = 0;
};

// Reads text with the tags <color=#RRGGBB[AA] or a colour name>, <b>, <i>, <size=N>, <br> and
// <sprite=N> and their closing forms; any other tag (an effect tag, a typo) stays in the text as written,
// unless its name is one of `ownTags`: those are taken out and mark the elements they enclose, for
// whoever interprets them (a text animation). Without rich text every character is taken as it stands.
// Bytes that are not UTF-8 show as U+FFFD.
[[nodiscard]] std::vector<TextElement> ParseRichText(std::string_view text, const TextStyle& base,
                                                     bool richText,
                                                     std::span<const std::string> ownTags = {});

// "#RRGGBB", "#RRGGBBAA" or one of the common colour names; none otherwise.
[[nodiscard]] std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
