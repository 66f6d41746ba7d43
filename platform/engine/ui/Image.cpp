/*
 * Turns a sprite and a rectangle into triangles for the canvas. BuildMesh picks one of three
 * builders by the image type, and they append vertices and indices to the mesh they are given. The
 * builders share one idea: a position is expressed as a fraction of the rectangle, and the same
 * fraction of the sprite's texture area gives its texture coordinate. Sizes in sprite pixels
 * become UI units through the sprite's pixels per unit.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {

// UI units per sprite pixel: a sprite at the reference 100 pixels per unit shows one pixel per unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

// The point of `rect` at `fraction` of it, and the matching point of `uv`.
Vector2 At(const Rect& rect, const Vector2& fraction) {
    return rect.Min() + Vector2::Scale(rect.Size(), fraction);
}

// Where the ray from the rectangle's centre at `radians` (0 pointing right, counter-clockwise) leaves it,
// as a fraction of the rectangle.
Vector2 RimFraction(float radians) {
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    // Stretches the direction until its longer component is 0.5, which lands it on the edge of the
    // unit square. At 45 degrees both components are about 0.707, so reach is about 0.707 and the
    // result is the corner (1, 1). Sine and cosine are not both zero at any angle, so the division
    // holds. Angles are measured in the square, so on a wide rectangle 45 degrees still points at
    // the corner.
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    spriteName_ = sprite_ ? sprite_->Name() : std::string{};
}

void Image::SetSpriteName(std::string spriteName) {
    // The load has to come before the move below, which empties the parameter. The name is kept as
    // given, whatever the load returns.
    sprite_ = spriteName.empty() ? nullptr : Resources::LoadSprite(spriteName);
    spriteName_ = std::move(spriteName);
}

void Image::SetFillAmount(float amount) noexcept {
    fillAmount_ = Mathf::Clamp01(amount);
}

Vector2 Image::PreferredSize() const {
    if (!sprite_) {
        return Graphic::PreferredSize();
    }
    // A sprite 200 pixels wide at 50 pixels per unit wants 200 * (100 / 50) = 400 units.
    return sprite_->GetRect().Size() * (kReferencePixelsPerUnit / sprite_->PixelsPerUnit());
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !sprite_) {
        return;
    }
    const Vector2 size = PreferredSize();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

Rect Image::SpriteUv() const {
    return sprite_ ? sprite_->UvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

void Image::BuildMesh(UiMesh& mesh) const {
    const RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr) {
        return;
    }
    mesh.texture = sprite_ ? sprite_->Texture() : nullptr;
    const Rect rect = rectTransform->GetRect();
    const Color32 color = GetColor();
    // Without a sprite the type is ignored, which is why the sliced and filled builders can use
    // sprite_ without checking it.
    if (!sprite_ || type_ == Type::Simple) {
        BuildSimple(mesh, rect, color);
    } else if (type_ == Type::Sliced) {
        BuildSliced(mesh, rect, color);
    } else {
        BuildFilled(mesh, rect, color);
    }
}

void Image::BuildSimple(UiMesh& mesh, const Rect& rect, const Color32& color) const {
    Rect drawn = rect;
    // The height checks keep the two aspect divisions below from dividing by zero.
    if (preserveAspect_ && sprite_ && sprite_->GetRect().height > 0.0f && rect.height > 0.0f) {
        const float spriteAspect = sprite_->GetRect().width / sprite_->GetRect().height;
        const float rectAspect = rect.width / rect.height;
        const Vector2 pivot = GetRectTransform()->Pivot();
        // The side with room to spare shrinks, and the pivot shares out the leftover space. A
        // square sprite in a 200 by 100 rectangle is drawn 100 wide, and a pivot of 0.5 moves it
        // 50 to the right; a pivot of 0 would keep it at the left edge.
        if (spriteAspect > rectAspect) {
            drawn.height = rect.width / spriteAspect;
            drawn.y += (rect.height - drawn.height) * pivot.y;
        } else {
            drawn.width = rect.height * spriteAspect;
            drawn.x += (rect.width - drawn.width) * pivot.x;
        }
    }
    if (sprite_ && sprite_->HasOverriddenGeometry()) {
        const Rect spriteRect = sprite_->GetRect();
        const Rect uv = SpriteUv();
        // The sprite's indices count from its own first vertex, so they are shifted past the
        // vertices already in the mesh.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vector2& vertex : sprite_->Vertices()) {
            const Vector2 fraction = vertex / spriteRect.Size();
            mesh.vertices.push_back({At(drawn, fraction), At(uv, fraction), color});
        }
        for (const std::uint16_t index : sprite_->Triangles()) {
            mesh.indices.push_back(first + index);
        }
        return;
    }
    mesh.AddQuad(drawn, SpriteUv(), color);
}

void Image::BuildSliced(UiMesh& mesh, const Rect& rect, const Color32& color) const {
    const Vector4 border = sprite_->Border();
    const float toUnits = kReferencePixelsPerUnit / sprite_->PixelsPerUnit();
    // Borders wider than the rectangle shrink together so they still meet.
    const float horizontal = (border.x + border.z) * toUnits;
    const float vertical = (border.y + border.w) * toUnits;
    // With borders of 30 and 30 units in a rectangle 40 wide, the factor is 40 / 60, so each
    // border becomes 20 and they meet in the middle. The test for a positive sum avoids dividing
    // by zero when there is no border.
    const float shrinkX = horizontal > rect.width && horizontal > 0.0f ? rect.width / horizontal : 1.0f;
    const float shrinkY = vertical > rect.height && vertical > 0.0f ? rect.height / vertical : 1.0f;
    const std::array<float, 4> xs = {rect.XMin(), rect.XMin() + border.x * toUnits * shrinkX,
                                     rect.XMax() - border.z * toUnits * shrinkX, rect.XMax()};
    const std::array<float, 4> ys = {rect.YMin(), rect.YMin() + border.y * toUnits * shrinkY,
                                     rect.YMax() - border.w * toUnits * shrinkY, rect.YMax()};
    const Rect uv = SpriteUv();
    const Vector2 spriteSize = sprite_->GetRect().Size();
    // Texture cuts use the border in sprite pixels, without the unit scale or the shrink, so a
    // squeezed border still shows its whole strip of the picture. A 10 pixel border on a 100 pixel
    // sprite takes a tenth of the UV width.
    const std::array<float, 4> us = {uv.XMin(), uv.XMin() + uv.width * border.x / spriteSize.x,
                                     uv.XMax() - uv.width * border.z / spriteSize.x, uv.XMax()};
    const std::array<float, 4> vs = {uv.YMin(), uv.YMin() + uv.height * border.y / spriteSize.y,
                                     uv.YMax() - uv.height * border.w / spriteSize.y, uv.YMax()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter_) {
                continue;
            }
            const Rect cell = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            // A missing border, or borders that meet, leave cells with no area, which need no
            // quad.
            if (cell.width <= 0.0f || cell.height <= 0.0f) {
                continue;
            }
            mesh.AddQuad(cell, Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), color);
        }
    }
}

void Image::BuildFilled(UiMesh& mesh, const Rect& rect, const Color32& color) const {
    if (fillAmount_ <= 0.0f) {
        return;
    }
    const Rect uv = SpriteUv();
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // On the straight fills an origin other than 1 counts as the left or bottom. From the far
        // end an amount of 0.3 covers 0.7 to 1.
        const bool fromEnd = fillOrigin_ == 1;
        const float start = fromEnd ? 1.0f - fillAmount_ : 0.0f;
        const float end = fromEnd ? 1.0f : fillAmount_;
        const Vector2 low = horizontal ? Vector2{start, 0.0f} : Vector2{0.0f, start};
        const Vector2 high = horizontal ? Vector2{end, 1.0f} : Vector2{1.0f, end};
        // Position and texture are cut at the same fractions, so a partial fill reveals the
        // picture instead of squashing it.
        mesh.AddQuad(Rect::MinMaxRect(At(rect, low).x, At(rect, low).y, At(rect, high).x, At(rect, high).y),
                     Rect::MinMaxRect(At(uv, low).x, At(uv, low).y, At(uv, high).x, At(uv, high).y), color);
        return;
    }
    // Radial: a fan from the centre, sweeping from the origin's side; corners are kept as rim points so
    // the fan follows the rectangle's edges.
    constexpr std::array<float, 4> kOriginRadians = {-Mathf::PI / 2.0f, 0.0f, Mathf::PI / 2.0f, Mathf::PI};
    const float startAngle = kOriginRadians[static_cast<std::size_t>(std::clamp(fillOrigin_, 0, 3))];
    // Angles grow counter-clockwise, so a clockwise fill sweeps negatively. A quarter clockwise
    // from the bottom runs from -PI / 2 to -PI, which is the left side.
    const float sweep = fillAmount_ * 2.0f * Mathf::PI * (fillClockwise_ ? -1.0f : 1.0f);
    constexpr int kSteps = 64;
    std::vector<UiMesh::Vertex> fan;
    const Vector2 centre{0.5f, 0.5f};
    fan.push_back({At(rect, centre), At(uv, centre), color});
    // Both ends are included, giving 65 rim points after the centre; at a full amount the last one
    // meets the first and closes the fan.
    for (int step = 0; step <= kSteps; ++step) {
        const Vector2 fraction = RimFraction(startAngle + sweep * static_cast<float>(step) / kSteps);
        fan.push_back({At(rect, fraction), At(uv, fraction), color});
    }
    mesh.AddFan(fan);
}

}  // namespace engine
