#pragma once

#include <cstdint>

#include "platform/engine/json/MathJson.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "util/easing/EasingCurves.h"

namespace engine {
class Camera;
}

// A narrative scene's camera preset: where the camera starts, what it sees, how long a focus takes, the
// axes the player may drag along and the region the view must stay in. The move boxes are the allowed
// region as seen at the near plane (back) and at the bounds plane (front); the camera's centre may go only
// where its whole view at the bounds plane stays inside the front box.
class CameraSettings {
public:
    enum class DragAxis : std::int32_t { Horizontal = 0, Vertical = 1, All = 2 };
    enum class Side : std::int32_t { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    // What a camera sees of the screen's corners: at its near clip plane, and at the bounds plane.
    struct ViewBoxes {
        engine::Bounds back;
        engine::Bounds front;
    };

    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity;
    std::int32_t cullingMask = 0;
    // Degrees.
    float fov = 0.0f;
    float nearClipPlane = 0.0f;
    float farClipPlane = 0.0f;
    // The world depth of the plane on which the bounds are measured.
    float boundsPlaneDepth = 0.0f;
    // Seconds.
    float focusTime = 0.0f;
    Tessel_Framework::EasingCurves::List focusTimeEaseModifier = Tessel_Framework::EasingCurves::List::Linear;
    DragAxis draggableAxis = DragAxis::Horizontal;
    engine::Bounds backMoveBounds;
    engine::Bounds frontMoveBounds;

    [[nodiscard]] const engine::Vector3& Position() const noexcept { return position; }
    [[nodiscard]] const engine::Quaternion& Rotation() const noexcept { return rotation; }
    [[nodiscard]] std::int32_t CullingMask() const noexcept { return cullingMask; }
    [[nodiscard]] float Fov() const noexcept { return fov; }
    [[nodiscard]] float NearClipPlane() const noexcept { return nearClipPlane; }
    [[nodiscard]] float FarClipPlane() const noexcept { return farClipPlane; }
    [[nodiscard]] float BoundsPlaneDepth() const noexcept { return boundsPlaneDepth; }
    [[nodiscard]] float FocusTime() const noexcept { return focusTime; }
    [[nodiscard]] Tessel_Framework::EasingCurves::List FocusTimeEaseModifier() const noexcept {
        return focusTimeEaseModifier;
    }
    [[nodiscard]] DragAxis DraggableAxis() const noexcept { return draggableAxis; }
    [[nodiscard]] const engine::Bounds& BackMoveBounds() const noexcept { return backMoveBounds; }
    [[nodiscard]] const engine::Bounds& FrontMoveBounds() const noexcept { return frontMoveBounds; }
    // The front box has a width and a height.
    [[nodiscard]] bool HasSetBounds() const noexcept;

    // The world box of the screen's corners at the near clip plane (back) and at the bounds plane (front).
    [[nodiscard]] ViewBoxes ComputeBounds(const engine::Camera& camera) const;
    // Where the camera's centre may go: the front move box shrunk by the half extents of the camera's
    // front view box, at that view box's depth.
    [[nodiscard]] engine::Bounds GetBoundsForCamera(const engine::Camera& camera) const;
    // The same for a front view box already computed.
    [[nodiscard]] engine::Bounds GetBoundsForView(const engine::Bounds& frontView) const;
    // The position with x and y clamped into the box; z as given.
    [[nodiscard]] static engine::Vector3 GetClampedPosition(const engine::Bounds& bounds,
                                                            const engine::Vector3& position);

    // Authoring aids.
    // Takes the camera's rotation, position, culling mask, field of view and clip planes.
    void SetDefaultSettings(const engine::Camera& camera);
    // Moves one edge of both move boxes to the same edge of what the camera sees now (both boxes start as
    // the current view when none are set), then puts both boxes at the depth of the current view.
    void SetSideOfBounds(const engine::Camera& camera, Side side);

    ENGINE_JSON_FIELDS(CameraSettings, position, rotation, cullingMask, fov, nearClipPlane, farClipPlane,
                       boundsPlaneDepth, focusTime, focusTimeEaseModifier, draggableAxis, backMoveBounds,
                       frontMoveBounds)
};
