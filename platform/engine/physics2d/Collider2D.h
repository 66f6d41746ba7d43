#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// A 2D shape in its object's XY plane that takes the pointer's touches for the object (through a camera's
// Physics2DRaycaster). Its offset moves the shape from the object's origin, in the object's local units;
// a disabled collider takes none.
class Collider2D : public Behaviour {
public:
    [[nodiscard]] const Vector2& Offset() const noexcept { return offset_; }
    void SetOffset(const Vector2& offset) noexcept { offset_ = offset; }

    // Whether the world point (its x and y; the shape lies in the object's plane) is inside the shape.
    [[nodiscard]] virtual bool OverlapPoint(const Vector2& worldPoint) const = 0;

    // The enabled colliders of the run.
    [[nodiscard]] static std::vector<Collider2D*> Enabled();

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 offset_;
};

// A rectangle of `Size` centred on the offset; it turns and scales with its object.
class BoxCollider2D final : public Collider2D {
public:
    [[nodiscard]] const Vector2& Size() const noexcept { return size_; }
    void SetSize(const Vector2& size) noexcept { size_ = size; }

    [[nodiscard]] bool OverlapPoint(const Vector2& worldPoint) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

// A circle of `Radius` around the offset, scaled by the larger of its object's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    [[nodiscard]] float Radius() const noexcept { return radius_; }
    void SetRadius(float radius) noexcept { radius_ = radius; }

    [[nodiscard]] bool OverlapPoint(const Vector2& worldPoint) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
