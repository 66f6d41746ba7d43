/*
 * Turns a screen point into a point on a rectangle's plane by casting a ray at it, then narrows
 * that result step by step. The local-point method converts the world hit into the rectangle's
 * space, and the containment test checks that local point against the rectangle. A missing hit
 * passes through each step as an empty optional. WorldToScreenPoint goes the other way. A null
 * camera means throughout that world x and y already are screen pixels.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                const Vector2& screenPoint,
                                                                                const Camera* camera) {
    const Transform& transform = rect.GetTransform();
    const Vector3 planePoint = transform.Position();
    const Vector3 normal = transform.Rotation() * Vector3::back;
    // An overlay's screen point is a world point; the line through it runs along the view axis.
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f})
                                      : Ray({screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward);
    // Near zero, the ray runs along the plane and the division below would blow up.
    const float facing = Vector3::Dot(ray.Direction(), normal);
    if (Mathf::Abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    // For an unrotated overlay rectangle at z = 5, the offset along the normal is -5 and facing is
    // -1, so distance is 5.
    const float distance = Vector3::Dot(planePoint - ray.Origin(), normal) / facing;
    // Without a camera the ray merely starts at z = 0, so a plane at negative z is still a valid
    // hit.
    if (camera != nullptr && distance < 0.0f) {
        return std::nullopt;
    }
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                const Vector2& screenPoint,
                                                                                const Camera* camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) {
        return std::nullopt;
    }
    const Vector3 local = rect.GetTransform().InverseTransformPoint(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

}  // namespace engine
