#pragma once

#include <optional>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Between screen points and UI rectangles. `camera` is the camera that sees the rectangle's canvas; none
// for a screen-space overlay canvas, whose world positions are screen pixels.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // Where the line through the screen point meets the rectangle's plane, in world space; none when the
    // plane is edge-on to it (or behind the camera).
    [[nodiscard]] static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                   const Vector2& screenPoint,
                                                                                   const Camera* camera);
    // The same point in the rectangle's local space (the pivot at the origin).
    [[nodiscard]] static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                   const Vector2& screenPoint,
                                                                                   const Camera* camera);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect,
                                                           const Vector2& screenPoint, const Camera* camera);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine
