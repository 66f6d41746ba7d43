#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/TextLayout.h"

namespace engine {

// A text in the world, laid out in a box (world units) centred on its object: a font size of 10 is one
// world unit tall, and the glyphs are drawn at 100 pixels a unit, as sprites are.
class TextMesh final : public Renderer {
public:
    [[nodiscard]] const std::string& GetText() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] const std::string& Font() const noexcept { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    [[nodiscard]] float FontSize() const noexcept { return fontSize_; }
    void SetFontSize(float size) noexcept { fontSize_ = size; }
    [[nodiscard]] const Color& GetColor() const noexcept { return color_; }
    void SetColor(const Color& color) noexcept { color_ = color; }
    [[nodiscard]] TextAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TextAlignment alignment) noexcept { alignment_ = alignment; }
    [[nodiscard]] const Vector2& BoxSize() const noexcept { return box_; }
    void SetBoxSize(const Vector2& size) noexcept { box_ = size; }
    void Refresh() {}

    void BuildMesh(WorldMesh& mesh) const override;
    void BuildMeshes(std::vector<WorldMesh>& meshes) const override;

private:
    std::string text_;
    std::string font_ = "Relay-Bold SDF";
    float fontSize_ = 10.0f;
    Color color_ = Color::white;
    TextAlignment alignment_ = TextAlignment::Center;
    Vector2 box_{20.0f, 5.0f};
};

}  // namespace engine
