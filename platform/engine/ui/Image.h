#pragma once

#include <memory>
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A UI picture in its object's rectangle: a sprite (none gives a plain rectangle of the colour), drawn
// whole (Simple, optionally keeping the sprite's aspect), as a 9-slice (Sliced: the sprite's border stays
// unstretched), or partly (Filled: a share `FillAmount` of it, horizontally, vertically or radially from
// its origin).
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial: Bottom 0, Right 1, Top 2, Left 3.
    using FillOrigin = int;

    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // The sprite's resource path (or name); setting it loads the sprite (empty clears it).
    [[nodiscard]] const std::string& SpriteName() const noexcept { return spriteName_; }
    void SetSpriteName(std::string spriteName);

    [[nodiscard]] Type GetType() const noexcept { return type_; }
    void SetType(Type type) noexcept { type_ = type; }
    [[nodiscard]] FillMethod GetFillMethod() const noexcept { return fillMethod_; }
    void SetFillMethod(FillMethod method) noexcept { fillMethod_ = method; }
    [[nodiscard]] float FillAmount() const noexcept { return fillAmount_; }
    void SetFillAmount(float amount) noexcept;
    [[nodiscard]] FillOrigin GetFillOrigin() const noexcept { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) noexcept { fillOrigin_ = origin; }
    [[nodiscard]] bool FillClockwise() const noexcept { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) noexcept { fillClockwise_ = clockwise; }
    [[nodiscard]] bool PreserveAspect() const noexcept { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) noexcept { preserveAspect_ = preserve; }
    [[nodiscard]] bool FillCenter() const noexcept { return fillCenter_; }
    void SetFillCenter(bool fill) noexcept { fillCenter_ = fill; }

    // The sprite's size in UI units (its pixels at 100 pixels per unit); the rectangle's without one.
    [[nodiscard]] Vector2 PreferredSize() const override;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    void BuildMesh(UiMesh& mesh) const override;

private:
    void BuildSimple(UiMesh& mesh, const Rect& rect, const Color32& color) const;
    void BuildSliced(UiMesh& mesh, const Rect& rect, const Color32& color) const;
    void BuildFilled(UiMesh& mesh, const Rect& rect, const Color32& color) const;
    [[nodiscard]] Rect SpriteUv() const;

    std::shared_ptr<Sprite> sprite_;
    std::string spriteName_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    FillOrigin fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace engine
