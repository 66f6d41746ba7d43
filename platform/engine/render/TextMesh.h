#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/TextFields.h"

namespace engine {

// A text in the world, laid out in a box (world units) centred on its object: a font size of 10 is one
// world unit tall, and the glyphs are drawn at 100 pixels a unit, as sprites are.
class TextMesh final : public Renderer, public TextFields {
public:
    TextMesh() : TextFields(10.0f, TextAlignment::Center) {}

    [[nodiscard]] const Color& GetColor() const noexcept { return color_; }
    void SetColor(const Color& color) noexcept { color_ = color; }
    [[nodiscard]] const Vector2& BoxSize() const noexcept { return box_; }
    void SetBoxSize(const Vector2& size) noexcept { box_ = size; }

    void BuildMesh(WorldMesh& mesh) const override;
    void BuildMeshes(std::vector<WorldMesh>& meshes) const override;

private:
    Color color_ = Color::white;
    Vector2 box_{20.0f, 5.0f};
};

}  // namespace engine
