/*
 * Lays text out in an area whose y axis points up, giving a textured quad for each visible
 * character and each sprite that has a picture. LayoutText parses the text, measures the elements,
 * has BreakLines group them into lines, then walks those from the top down. Faces are opened at
 * size times pixelScale and their measures divided by that scale again, so the scale sets the
 * resolution of the glyphs while positions stay in the units of the area.
 */
#include "platform/engine/text/TextLayout.h"

#include <algorithm>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/text/FontAsset.h"
#include "platform/engine/text/GlyphCache.h"

namespace engine {
namespace {

// Points into the element list of LayoutText, which must not be resized while lines are in use.
// The measures are in layout units, not pixels.
struct Measured {
    const TextElement* element;
    float advance;
    float lineHeight;
    float ascent;
};

struct Line {
    std::vector<Measured> items;
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
};

// Rounds to the nearest pixel, with 1 as the least: size 36 at scale 1.3 is 46.8, so 47.
int PixelSize(const TextStyle& style, float pixelScale) {
    return std::max(1, static_cast<int>(style.size * pixelScale + 0.5f));
}

bool IsSpace(const Measured& item) {
    return item.element->kind == TextElement::Kind::Character && item.element->character == U' ';
}

// Trailing spaces lose their width so that they do not shift centred or right-aligned lines; the
// height they gave stays. The line is then reset for the caller to fill again.
void Finish(std::vector<Line>& lines, Line& line) {
    while (!line.items.empty() && IsSpace(line.items.back())) {
        line.width -= line.items.back().advance;
        line.items.pop_back();
    }
    lines.push_back(std::move(line));
    line = {};
}

void Append(Line& line, const Measured& item) {
    line.items.push_back(item);
    line.width += item.advance;
    line.height = std::max(line.height, item.lineHeight);
    line.ascent = std::max(line.ascent, item.ascent);
}

std::vector<Line> BreakLines(const std::vector<Measured>& items, float width, bool wrap,
                             float emptyLineHeight) {
    std::vector<Line> lines;
    Line line;
    std::size_t at = 0;
    while (at < items.size()) {
        const Measured& item = items[at];
        if (item.element->kind == TextElement::Kind::LineBreak) {
            // The break's own height counts, so an empty line between two breaks still takes up
            // room.
            line.height = std::max(line.height, item.lineHeight);
            Finish(lines, line);
            ++at;
            continue;
        }
        // The word starting here (up to the next space or break), placed whole when it fits.
        std::size_t end = at;
        float wordWidth = 0.0f;
        // A space is a run of its own: end == at lets it in and the inner break stops after it. A
        // word stops before the space that follows.
        while (end < items.size() && items[end].element->kind != TextElement::Kind::LineBreak &&
               (end == at || !IsSpace(items[end]))) {
            wordWidth += items[end].advance;
            ++end;
            if (IsSpace(items[end - 1])) {
                break;
            }
        }
        // With advances of 10 and a width of 50, "aaa bbb" has used 40 after the space; bbb would
        // make 70, so it moves to the next line.
        if (wrap && !line.items.empty() && line.width + wordWidth > width) {
            Finish(lines, line);
            // A space that itself overflows is dropped, or it would indent the next line.
            if (IsSpace(item)) {
                ++at;
                continue;
            }
        }
        for (; at < end; ++at) {
            // A word wider than a whole line is split between characters. The first item of a line
            // is placed even when too wide, as otherwise an empty line would come before it.
            if (wrap && !line.items.empty() && line.width + items[at].advance > width &&
                !IsSpace(items[at])) {
                Finish(lines, line);
            }
            Append(line, items[at]);
        }
    }
    // Empty text still yields one line, emptyLineHeight high, while a break at the very end adds
    // no further line.
    if (!line.items.empty() || lines.empty()) {
        line.height = std::max(line.height, emptyLineHeight);
        Finish(lines, line);
    }
    return lines;
}

float AlignX(TextAlignment alignment, const Rect& area, float width) {
    switch (alignment) {
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom:
            return area.x + (area.width - width) * 0.5f;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return area.XMax() - width;
        default:
            return area.x;
    }
}

float AlignTop(TextAlignment alignment, const Rect& area, float height) {
    switch (alignment) {
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right:
            // In an area from y 0 to 100, text 40 high starts at 100 - 30 = 70. Text taller than
            // the area sticks out equally above and below.
            return area.YMax() - (area.height - height) * 0.5f;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return area.y + height;
        default:
            return area.YMax();
    }
}

}  // namespace

TextGeometry LayoutText(const std::string& text, const Rect& area, const TextLayoutSettings& settings) {
    const FontAsset& font = FontAsset::Find(settings.font);
    GlyphCache& glyphs = PerRun<GlyphCache>();
    const std::vector<TextElement> elements =
        ParseRichText(text, settings.style, settings.richText, settings.ownTags);
    const float scale = settings.pixelScale > 0.0f ? settings.pixelScale : 1.0f;

    std::vector<Measured> measured;
    measured.reserve(elements.size());
    for (const TextElement& element : elements) {
        const std::string& file = font.FaceFor(element.style.bold, element.style.italic);
        const FontFace& face = glyphs.Face(file, PixelSize(element.style, scale));
        const float lineHeight = face.LineHeight() / scale;
        float advance = 0.0f;
        if (element.kind == TextElement::Kind::Character) {
            advance = face.Advance(element.character) / scale;
        } else if (element.kind == TextElement::Kind::Sprite) {
            advance = lineHeight;
        }
        measured.push_back({&element, advance, lineHeight, face.Ascent() / scale});
    }
    const float baseLineHeight =
        glyphs.Face(font.FaceFor(false, false), PixelSize(settings.style, scale)).LineHeight() / scale;
    const std::vector<Line> lines = BreakLines(measured, area.width, settings.wrap, baseLineHeight);

    // The index counts parsed elements, spaces and breaks included, not glyphs or bytes: in "a b"
    // the b is 2 though it is the second glyph.
    const auto positionOf = [&elements](const TextElement& element) {
        return static_cast<int>(&element - elements.data());
    };
    TextGeometry geometry;
    for (const Line& line : lines) {
        geometry.width = std::max(geometry.width, line.width);
        geometry.height += line.height;
    }
    float top = AlignTop(settings.alignment, area, geometry.height);
    for (const Line& line : lines) {
        float pen = AlignX(settings.alignment, area, line.width);
        for (const Measured& item : line.items) {
            const TextElement& element = *item.element;
            const Color32 color = element.style.color;
            if (element.kind == TextElement::Kind::Sprite) {
                const auto index = static_cast<std::size_t>(element.spriteIndex);
                // An index without a picture draws nothing, but the pen still advances, so its gap
                // remains.
                if (index < settings.sprites.size() && settings.sprites[index]) {
                    const Sprite& sprite = *settings.sprites[index];
                    // White with the text's alpha means colour tags do not tint a sprite, yet it
                    // fades with the text.
                    geometry.glyphs.push_back({{pen, top - item.lineHeight, item.advance, item.lineHeight},
                                               sprite.UvRect(),
                                               sprite.Texture(),
                                               Color32{255, 255, 255, color.a},
                                               positionOf(element),
                                               element.marks});
                }
            } else if (element.character != U' ') {
                const std::string& file = font.FaceFor(element.style.bold, element.style.italic);
                const AtlasGlyph& glyph =
                    glyphs.Glyph(file, PixelSize(element.style, scale), element.character);
                // Lowers smaller text so that baselines meet: an ascent of 16 in a line whose
                // ascent is 32 starts 16 below the line's top.
                const float glyphTop = top + (item.ascent - line.ascent);
                geometry.glyphs.push_back(
                    {{pen, glyphTop - glyph.height / scale, glyph.width / scale, glyph.height / scale},
                     glyph.uv,
                     glyph.page,
                     color,
                     positionOf(element),
                     element.marks});
            }
            pen += item.advance;
        }
        top -= line.height;
    }
    return geometry;
}

}  // namespace engine
