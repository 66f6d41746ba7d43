#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace engine {

// A UI picture filling its object's RectTransform: a sprite (by resource name; none gives a plain
// rectangle) tinted by a colour. As a raycast target it takes the pointer's touches for its object even
// when it is fully transparent, which is how an invisible area widens a control. Drawing it is still to
// come.
class Image final : public Behaviour {
public:
    [[nodiscard]] const Color& GetColor() const noexcept { return color_; }
    void SetColor(const Color& color) noexcept { color_ = color; }
    [[nodiscard]] const std::string& SpriteName() const noexcept { return spriteName_; }
    void SetSpriteName(std::string spriteName) { spriteName_ = std::move(spriteName); }
    [[nodiscard]] bool RaycastTarget() const noexcept { return raycastTarget_; }
    void SetRaycastTarget(bool raycastTarget) noexcept { raycastTarget_ = raycastTarget; }

private:
    Color color_ = Color::white;
    std::string spriteName_;
    bool raycastTarget_ = true;
};

}  // namespace engine
