#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/text/TextFields.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class Sprite;
class TextGlyphEffect;

// A UI text in its object's rectangle: a font asset by name, a size in UI units, the graphic's colour,
// one of nine alignments, word wrapping, and rich-text tags (see ParseRichText). Its material is the
// font material it is shown with, kept by name for the localization layer. Layout follows the text on
// every draw; a TextGlyphEffect on the same object takes its tags out and moves the glyphs.
class Text final : public Graphic, public TextFields {
public:
    Text() : TextFields(36.0f, TextAlignment::TopLeft) {}

    [[nodiscard]] bool WordWrapping() const noexcept { return wrap_; }
    void SetWordWrapping(bool wrap) noexcept { wrap_ = wrap; }
    [[nodiscard]] bool RichText() const noexcept { return richText_; }
    void SetRichText(bool richText) noexcept { richText_ = richText; }
    // The pictures <sprite=N> shows.
    void SetSprites(std::vector<std::shared_ptr<Sprite>> sprites) { sprites_ = std::move(sprites); }

    // The size the whole text takes unwrapped (its widest line, all its lines).
    [[nodiscard]] Vector2 PreferredSize() const override;
    // The layout in the rectangle, as it is drawn.
    [[nodiscard]] TextGeometry Layout() const;

    void BuildMesh(UiMesh& mesh) const override;
    void BuildMeshes(std::vector<UiMesh>& meshes) const override;

private:
    [[nodiscard]] TextLayoutSettings Settings(const TextGlyphEffect* effect) const;
    [[nodiscard]] const TextGlyphEffect* Effect() const;

    bool wrap_ = true;
    bool richText_ = true;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

// Groups laid-out glyphs into one mesh a texture.
void AppendGlyphMeshes(const TextGeometry& geometry, std::vector<UiMesh>& meshes);

}  // namespace engine
