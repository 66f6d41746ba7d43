/*
 * Keeps the enabled colliders in a registry and tests whether a world point lies inside a shape.
 * The box is tested in local space, where its object's rotation and scale drop out. The circle is
 * tested in world space, so it stays round under uneven scale.
 */
#include "platform/engine/physics2d/Collider2D.h"

#include "platform/engine/app/RunRegistry.h"

namespace engine {
namespace {

// The point in the object's local plane: a point off the plane counts where it projects onto it.
Vector2 LocalPoint(const Transform& transform, const Vector2& worldPoint) {
    const Vector3 plane = transform.Position();
    const Vector3 local = transform.InverseTransformPoint({worldPoint.x, worldPoint.y, plane.z});
    return {local.x, local.y};
}

}  // namespace

std::vector<Collider2D*> Collider2D::Enabled() {
    return RunRegistry<Collider2D>::All();
}

void Collider2D::OnEnable() {
    RunRegistry<Collider2D>::Add(*this);
}

void Collider2D::OnDisable() {
    RunRegistry<Collider2D>::Remove(*this);
}

bool BoxCollider2D::OverlapPoint(const Vector2& worldPoint) const {
    const Vector2 local = LocalPoint(GetTransform(), worldPoint) - Offset();
    // Edges count as inside: a width of 1 accepts local x from -0.5 to 0.5.
    return Mathf::Abs(local.x) <= size_.x * 0.5f && Mathf::Abs(local.y) <= size_.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(const Vector2& worldPoint) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    // A mirrored object keeps a positive radius: 0.5 at scale (-3, 2) gives 1.5.
    const float worldRadius = radius_ * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.y));
    const Vector3 centre = transform.TransformPoint({Offset().x, Offset().y, 0.0f});
    return (worldPoint - Vector2{centre.x, centre.y}).SqrMagnitude() <= worldRadius * worldRadius;
}

}  // namespace engine
