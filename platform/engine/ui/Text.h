#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A UI text in its object's rectangle: a font asset by name, a size in UI units, the graphic's colour,
// one of nine alignments, word wrapping, and rich-text tags (see ParseRichText). Its material is the
// font material it is shown with, kept by name for the localization layer. Layout follows the text on
// every draw; Refresh is there for code that changes the font asset behind it.
class Text final : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] const std::string& Font() const noexcept { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    [[nodiscard]] float FontSize() const noexcept { return fontSize_; }
    void SetFontSize(float size) noexcept { fontSize_ = size; }
    [[nodiscard]] TextAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TextAlignment alignment) noexcept { alignment_ = alignment; }
    [[nodiscard]] bool WordWrapping() const noexcept { return wrap_; }
    void SetWordWrapping(bool wrap) noexcept { wrap_ = wrap; }
    [[nodiscard]] bool RichText() const noexcept { return richText_; }
    void SetRichText(bool richText) noexcept { richText_ = richText; }
    // The pictures <sprite=N> shows.
    void SetSprites(std::vector<std::shared_ptr<Sprite>> sprites) { sprites_ = std::move(sprites); }
    void Refresh() {}

    // The size the whole text takes unwrapped (its widest line, all its lines).
    [[nodiscard]] Vector2 PreferredSize() const override;
    // The layout in the rectangle, as it is drawn.
    [[nodiscard]] TextGeometry Layout() const;

    void BuildMesh(UiMesh& mesh) const override;
    void BuildMeshes(std::vector<UiMesh>& meshes) const override;

private:
    [[nodiscard]] TextLayoutSettings Settings() const;

    std::string text_;
    std::string font_ = "Relay-Bold SDF";
    float fontSize_ = 36.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wrap_ = true;
    bool richText_ = true;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

// Groups laid-out glyphs into one mesh a texture.
void AppendGlyphMeshes(const TextGeometry& geometry, std::vector<UiMesh>& meshes);

}  // namespace engine
