/*
 * Opens typefaces on demand and packs their rendered glyphs into square texture pages, so that
 * later requests are map lookups. Glyph gets its picture through Face, then places it left to
 * right in rows, starting a new row or page when one is full. Nothing is evicted, so the
 * references both methods return last as long as the cache.
 */
#include "platform/engine/text/GlyphCache.h"

#include <algorithm>

#include "platform/engine/log/Debug.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kPageSize = 512;

// The metrics are fixed fractions of the pixel size: at 20, ascent 16, descent 4, line height 24
// and advance 12, drawn as a box 12 by 20.
class FixedPitchFace final : public FontFace {
public:
    explicit FixedPitchFace(int pixelSize) : size_(static_cast<float>(pixelSize)) {}
    [[nodiscard]] float Ascent() const override { return size_ * 0.8f; }
    [[nodiscard]] float Descent() const override { return size_ * 0.2f; }
    [[nodiscard]] float LineHeight() const override { return size_ * 1.2f; }
    [[nodiscard]] float Advance(char32_t) const override { return size_ * 0.6f; }
    [[nodiscard]] Glyph Render(char32_t codepoint) const override {
        Glyph glyph;
        glyph.advance = Advance(codepoint);
        glyph.image.width = std::max(1, static_cast<int>(glyph.advance));
        glyph.image.height = std::max(1, static_cast<int>(size_));
        glyph.image.rgba.assign(static_cast<std::size_t>(glyph.image.width * glyph.image.height) * 4,
                                codepoint == U' ' ? 0 : 255);
        return glyph;
    }

private:
    float size_;
};

}  // namespace

const FontFace& GlyphCache::Face(const std::string& file, int pixelSize) {
    const FaceKey key{file, pixelSize};
    if (const auto found = faces_.find(key); found != faces_.end()) {
        return *found->second;
    }
    std::shared_ptr<FontFace> face;
    if (FontLoader* loader = Media::Fonts()) {
        std::string error;
        face = loader->Open(file, pixelSize, error);
        if (!face) {
            Debug::LogError("Text: cannot open the typeface " + file + " (" + error +
                            "); a stand-in face is used");
        }
    }
    if (!face) {
        face = std::make_shared<FixedPitchFace>(pixelSize);
    }
    return *faces_.emplace(key, std::move(face)).first->second;
}

const AtlasGlyph& GlyphCache::Glyph(const std::string& file, int pixelSize, char32_t codepoint) {
    const auto key = std::make_tuple(file, pixelSize, codepoint);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    const FontFace::Glyph rendered = Face(file, pixelSize).Render(codepoint);
    const int width = std::min(rendered.image.width, kPageSize);
    const int height = std::min(rendered.image.height, kPageSize);
    Pages& pages = pages_[{file, pixelSize}];
    // The row wraps before the height is tested, since wrapping changes y. At x 500 a glyph 20
    // wide would reach 520, past 512, so it goes to x 0 of the next row.
    if (pages.x + width > kPageSize) {
        pages.x = 0;
        pages.y += pages.rowHeight;
        pages.rowHeight = 0;
    }
    if (pages.pages.empty() || pages.y + height > kPageSize) {
        pages.pages.push_back(std::make_shared<Texture2D>(kPageSize, kPageSize, file + " glyphs"));
        pages.x = 0;
        pages.y = 0;
        pages.rowHeight = 0;
    }
    Texture2D& page = *pages.pages.back();
    // The page is addressed from its lower left; glyph rows come from the top.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(rendered.image.width) +
                             static_cast<std::size_t>(column)) *
                            4;
            // White with the picture's alpha leaves the colour to the drawing code, so one cached
            // glyph serves texts of different colours.
            page.SetPixel(pages.x + column, kPageSize - 1 - (pages.y + row),
                          {255, 255, 255, rendered.image.rgba[at + 3]});
        }
    }
    page.Apply();
    AtlasGlyph glyph;
    glyph.page = pages.pages.back();
    const float size = kPageSize;
    // Matches the flipped rows above: at y 0 a glyph 20 high fills rows 511 down to 492, so v
    // starts at 492/512.
    glyph.uv = {static_cast<float>(pages.x) / size, static_cast<float>(kPageSize - pages.y - height) / size,
                static_cast<float>(width) / size, static_cast<float>(height) / size};
    glyph.width = static_cast<float>(width);
    glyph.height = static_cast<float>(height);
    glyph.advance = rendered.advance;
    // One empty pixel separates neighbours and rows, so that filtering at a glyph's edge does not
    // pick up the next one.
    pages.x += width + 1;
    pages.rowHeight = std::max(pages.rowHeight, height + 1);
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace engine
