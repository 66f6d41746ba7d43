/*
 * Builds a one-texel white sprite at start, reshapes it to the authored polygon and gives the same
 * sprite to the renderer and to a mask if there is one.
 */
#include "shell/widgets/OverrideSpriteGeometry.h"

#include <fmt/format.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Texture2D.h"

void OverrideSpriteGeometry::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void OverrideSpriteGeometry::Start() {
    // A new texture is transparent; a white texel lets the renderer's colour fill the polygon.
    auto texture = std::make_shared<engine::Texture2D>(1, 1, Name());
    texture->Fill(engine::Color32(255, 255, 255, 255));
    texture->Apply();
    // One texel per unit makes the sprite one unit wide, with its pivot in the middle.
    sprite_ =
        engine::Sprite::Create(std::move(texture), engine::Rect(0.0f, 0.0f, 1.0f, 1.0f), {0.5f, 0.5f}, 1.0f);
    if (spriteRenderer) {
        spriteRenderer->SetSprite(sprite_);
    } else {
        engine::Debug::LogError(
            fmt::format("OverrideSpriteGeometry on '{}' finds no sprite renderer", Name()));
    }
    ChangeSprite();
    if (auto* mask = GetComponent<engine::SpriteMask>()) {
        mask->SetSprite(sprite_);
    }
}

void OverrideSpriteGeometry::ChangeSprite() {
    // Before Start there is no sprite yet; a call then does nothing, and Start applies the current
    // points itself.
    if (sprite_) {
        sprite_->OverrideGeometry(vertices, triangles);
    }
}
