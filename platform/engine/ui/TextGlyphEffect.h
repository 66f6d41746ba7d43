#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/text/TextLayout.h"

namespace engine {

// What a component beside a UI text does to it as it is drawn (a text animation): the text leaves the
// effect's own tags out of what it shows, marking the glyphs inside them, and hands the laid-out glyphs
// to the effect to move. The text finds the effect on its object; removing the component ends it.
class TextGlyphEffect {
public:
    // The tag names it interprets; a glyph's mark bit i stands for the i-th.
    [[nodiscard]] virtual std::span<const std::string> EffectTags() const = 0;
    // Moves the glyphs of a layout in the text's rectangle, in the text's units.
    virtual void MoveGlyphs(std::vector<PlacedGlyph>& glyphs) const = 0;

protected:
    TextGlyphEffect() = default;
    ~TextGlyphEffect() = default;
    TextGlyphEffect(const TextGlyphEffect&) = default;
    TextGlyphEffect& operator=(const TextGlyphEffect&) = default;
};

}  // namespace engine
