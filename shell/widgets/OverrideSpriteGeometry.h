#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"

// Draws an authored polygon: a sprite of one texel stretched over the outline, which the object's mask
// shares, so the same polygon draws and masks. The points are in the object's units, (0.5, 0.5) being the
// object's own position.
class OverrideSpriteGeometry final : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Vector2> vertices;
    std::vector<std::uint16_t> triangles;

    // Puts the authored points into the sprite again, after they were changed.
    void ChangeSprite();

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& GetSprite() const noexcept { return sprite_; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<engine::Sprite> sprite_;
};
