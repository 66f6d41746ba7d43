#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/text/RichText.h"

namespace engine {

class Sprite;
class Texture2D;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextLayoutSettings {
    std::string font;
    TextStyle style;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    bool richText = true;
    // Screen pixels per layout unit: glyphs are drawn at the size they show at.
    float pixelScale = 1.0f;
    std::vector<std::shared_ptr<Sprite>> sprites;  // for <sprite=N>
    // Tags someone else interprets: left out of the drawn text, they mark the glyphs inside them.
    std::span<const std::string> ownTags;
};

// A laid-out glyph or inline sprite: its rectangle in the layout's units and its picture.
struct PlacedGlyph {
    Rect rect;
    Rect uv;
    std::shared_ptr<const Texture2D> texture;
    Color32 color;
    // Its place in the text (spaces and breaks count) and the own tags around it (see ParseRichText).
    int position = 0;
    std::uint32_t marks = 0;
};

struct TextGeometry {
    std::vector<PlacedGlyph> glyphs;
    // The width of the longest line and the height of all lines, before alignment.
    float width = 0.0f;
    float height = 0.0f;
};

// Lays `text` out in `area` (the layout's own units): lines break at <br>, new lines and, when wrapping,
// before a word that would overflow the width (a word wider than the whole width is broken); each line is
// aligned, and the block is placed at the alignment's edge. An inline sprite is one line-height square.
[[nodiscard]] TextGeometry LayoutText(const std::string& text, const Rect& area,
                                      const TextLayoutSettings& settings);

}  // namespace engine
