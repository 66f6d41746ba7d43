/*
 * Turns a sprite's pixel geometry into world-space points. BuildMesh carries each vertex from
 * pixels to local units around the pivot and then through the object's matrix, while WorldOutline
 * does the same for the four corners of a mask. Without a sprite neither produces anything.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/WorldMatrix.h"

namespace engine {

void SpriteRenderer::BuildMesh(WorldMesh& mesh) const {
    if (!sprite_) {
        return;
    }
    const Sprite& sprite = *sprite_;
    mesh.texture = sprite.Texture();
    Color tint = color_;
    if (GetPropertyBlock().HasColor("_Color")) {
        tint = tint * GetPropertyBlock().GetColor("_Color");
    }
    const Color32 color = tint;
    const Matrix4x4 toWorld = LocalToWorld(GetTransform());
    const Rect uv = sprite.UvRect();
    const Vector2 pivot = sprite.Pivot();
    const Vector2 size = sprite.GetRect().Size();
    const float perUnit = sprite.PixelsPerUnit();
    for (const Vector2& vertex : sprite.Vertices()) {
        // Flipping after the pivot is subtracted mirrors the sprite about its pivot. With pivot
        // (50, 50) and 100 pixels a unit, vertex (100, 100) lands at (0.5, 0.5), or at (-0.5, 0.5)
        // with flipX.
        Vector2 local = (vertex - pivot) / perUnit;
        local.x *= flipX_ ? -1.0f : 1.0f;
        local.y *= flipY_ ? -1.0f : 1.0f;
        // Taken from the unflipped vertex, so the picture turns over along with the shape.
        const Vector2 fraction = vertex / size;
        mesh.vertices.push_back({toWorld.MultiplyPoint3x4({local.x, local.y, 0.0f}),
                                 {uv.x + fraction.x * uv.width, uv.y + fraction.y * uv.height},
                                 color});
    }
    for (const std::uint16_t index : sprite.Triangles()) {
        // The indices count from 0, so they fit a mesh that held no vertices before this call.
        mesh.indices.push_back(index);
    }
}

std::vector<Vector3> SpriteMask::WorldOutline() const {
    if (!sprite_) {
        return {};
    }
    const Matrix4x4 toWorld = LocalToWorld(GetTransform());
    // The pivot is the local origin, so the lower left corner lies at minus the pivot, in units.
    const Vector2 low = -sprite_->Pivot() / sprite_->PixelsPerUnit();
    const Vector2 high = low + sprite_->WorldSize();
    return {toWorld.MultiplyPoint3x4({low.x, low.y, 0}), toWorld.MultiplyPoint3x4({low.x, high.y, 0}),
            toWorld.MultiplyPoint3x4({high.x, high.y, 0}), toWorld.MultiplyPoint3x4({high.x, low.y, 0})};
}

}  // namespace engine
