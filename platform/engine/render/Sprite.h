#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

// A picture cut from a texture: its rectangle of the texture's pixels, its pivot, how many pixels make a
// world unit, and its 9-slice border (left, bottom, right, top, in pixels) that sliced drawing keeps
// unstretched. Its geometry is the rectangle as two triangles unless overridden.
class Sprite final : public Object {
public:
    // `pivot` is a fraction of the rectangle, as the engine takes it when making a sprite.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                                        const Vector2& pivot, float pixelsPerUnit = 100.0f,
                                                        const Vector4& border = Vector4::zero,
                                                        std::string name = {});

    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
           const Vector4& border, std::string name);

    [[nodiscard]] const std::shared_ptr<Texture2D>& Texture() const noexcept { return texture_; }
    [[nodiscard]] const Rect& GetRect() const noexcept { return rect_; }
    // In pixels from the rectangle's lower left, as the engine reports it.
    [[nodiscard]] Vector2 Pivot() const { return Vector2::Scale(pivot_, rect_.Size()); }
    [[nodiscard]] const Vector2& NormalizedPivot() const noexcept { return pivot_; }
    [[nodiscard]] float PixelsPerUnit() const noexcept { return pixelsPerUnit_; }
    [[nodiscard]] const Vector4& Border() const noexcept { return border_; }
    // The sprite's size in world units.
    [[nodiscard]] Vector2 WorldSize() const { return rect_.Size() / pixelsPerUnit_; }
    // Texture coordinates of the rectangle (0..1 from the texture's lower left).
    [[nodiscard]] Rect UvRect() const;
    [[nodiscard]] bool IsPlaceholder() const noexcept { return placeholder_; }
    void MarkPlaceholder() noexcept { placeholder_ = true; }

    // The geometry in pixels from the rectangle's lower left, three indices a triangle. An index out of
    // range leaves the geometry as it was, with a logged error.
    void OverrideGeometry(std::vector<Vector2> vertices, std::vector<std::uint16_t> triangles);
    [[nodiscard]] const std::vector<Vector2>& Vertices() const noexcept { return vertices_; }
    [[nodiscard]] const std::vector<std::uint16_t>& Triangles() const noexcept { return triangles_; }
    [[nodiscard]] bool HasOverriddenGeometry() const noexcept { return overridden_; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::vector<Vector2> vertices_;
    std::vector<std::uint16_t> triangles_;
    bool overridden_ = false;
    bool placeholder_ = false;
};

}  // namespace engine
