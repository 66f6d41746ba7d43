#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/media/Media.h"

namespace engine {

class Texture2D;

// A glyph ready to draw: where its picture sits in an atlas page, its size in pixels and where it sits
// from the pen (left, and down from the line's top).
struct AtlasGlyph {
    std::shared_ptr<Texture2D> page;
    Rect uv;
    float width = 0.0f;
    float height = 0.0f;
    float advance = 0.0f;
};

// The typefaces opened in this run, each at the pixel sizes asked for, with their glyphs packed into
// atlas textures as they are first drawn. Without a font loader (or when a face cannot be opened, which
// is logged once) a fixed-pitch stand-in measures the text and draws each glyph as a box.
class GlyphCache {
public:
    [[nodiscard]] const FontFace& Face(const std::string& file, int pixelSize);
    [[nodiscard]] const AtlasGlyph& Glyph(const std::string& file, int pixelSize, char32_t codepoint);

private:
    using FaceKey = std::pair<std::string, int>;
    struct Pages {
        std::vector<std::shared_ptr<Texture2D>> pages;
        int x = 0;
        int y = 0;
        int rowHeight = 0;
    };

    std::map<FaceKey, std::shared_ptr<FontFace>> faces_;
    std::map<std::tuple<std::string, int, char32_t>, AtlasGlyph> glyphs_;
    std::map<FaceKey, Pages> pages_;
};

}  // namespace engine
