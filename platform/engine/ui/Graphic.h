#pragma once

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/UiMesh.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

// Something a canvas draws in its object's rectangle: a picture or a text, tinted by a colour, optionally
// through a material. As a raycast target it takes the pointer's touches for its object, even when it is
// fully transparent.
class Graphic : public Behaviour {
public:
    [[nodiscard]] const Color& GetColor() const noexcept { return color_; }
    void SetColor(const Color& color) noexcept { color_ = color; }
    [[nodiscard]] bool RaycastTarget() const noexcept { return raycastTarget_; }
    void SetRaycastTarget(bool raycastTarget) noexcept { raycastTarget_ = raycastTarget; }
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const noexcept { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) noexcept { material_ = std::move(material); }
    // The state colour a control shows it in (normal, pressed, disabled), multiplied into what it draws
    // on top of its own colour, so the authored colour survives the control's states.
    [[nodiscard]] const Color& StateTint() const noexcept { return stateTint_; }
    void SetStateTint(const Color& tint) noexcept { stateTint_ = tint; }

    // The nearest canvas at or above this object; none outside a canvas.
    [[nodiscard]] Canvas* GetCanvas() const;
    [[nodiscard]] RectTransform* GetRectTransform() const;

    // The triangles to draw, in the rectangle's local space, with the colour applied.
    virtual void BuildMesh(UiMesh& mesh) const = 0;
    // One mesh a texture; a graphic of one picture builds one.
    virtual void BuildMeshes(std::vector<UiMesh>& meshes) const;
    // The size the content wants (a sprite's, a text's); the current size when it has no opinion.
    [[nodiscard]] virtual Vector2 PreferredSize() const;

    // Whether the screen point is inside this graphic's rectangle and every rectangle and picture mask
    // above it, and no canvas group above it stops raycasts. What the UI raycaster asks of each target.
    [[nodiscard]] bool AcceptsScreenPoint(const Vector2& screenPoint, const Camera* eventCamera) const;

protected:
    Graphic() = default;

private:
    Color color_ = Color::white;
    Color stateTint_ = Color::white;
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
};

}  // namespace engine
