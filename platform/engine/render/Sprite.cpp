/*
 * Cuts a picture out of a texture and supplies the numbers a renderer needs to draw it. The
 * constructor sets up a plain quad in pixels, UvRect turns the pixel rectangle into texture
 * fractions, and OverrideGeometry can later swap the quad for another outline.
 */
#include "platform/engine/render/Sprite.h"

#include <algorithm>

#include "platform/engine/log/Debug.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border,
                                       std::string name) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border, std::move(name));
}

// A pixelsPerUnit that is not above zero becomes 100, because world sizes are found by dividing by
// it. The corners run lower left, upper left, upper right, lower right, and both triangles share
// the diagonal from 0 to 2.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
               float pixelsPerUnit, const Vector4& border, std::string name)
    : Object(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      border_(border),
      vertices_{{0.0f, 0.0f}, {0.0f, rect.height}, {rect.width, rect.height}, {rect.width, 0.0f}},
      triangles_{0, 1, 2, 2, 3, 0} {}

Rect Sprite::UvRect() const {
    if (!texture_) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const auto width = static_cast<float>(texture_->Width());
    const auto height = static_cast<float>(texture_->Height());
    // A 32 by 32 rectangle at (64, 0) in a 128 by 64 texture gives (0.5, 0, 0.25, 0.5).
    return {rect_.x / width, rect_.y / height, rect_.width / width, rect_.height / height};
}

void Sprite::OverrideGeometry(std::vector<Vector2> vertices, std::vector<std::uint16_t> triangles) {
    // Checked before either member changes, so a refused call keeps the old vertices and triangles
    // together. Four vertices allow indices 0 to 3.
    const bool inRange = std::all_of(triangles.begin(), triangles.end(),
                                     [&](std::uint16_t index) { return index < vertices.size(); });
    if (!inRange || triangles.size() % 3 != 0) {
        Debug::LogError(
            "Sprite.OverrideGeometry on " + Name() +
            ": the triangles must be index triples within the vertices; the geometry is unchanged");
        return;
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    overridden_ = true;
}

}  // namespace engine
