/*
 * Turns what a camera sees into the limits on its movement. The screen's corners are projected
 * into world boxes at two depths, and the front box's half size then shrinks the authored region
 * to the range allowed for the camera's centre, into which positions are clamped. The authoring
 * functions go the other way, copying a live camera's values and view edges into the preset.
 */
#include "shell/cameras/CameraSettings.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/Camera.h"

namespace {

using engine::Bounds;
using engine::Vector3;

// The box of what the camera sees of the screen's corners at `depth` along its view.
Bounds ViewBoxAt(const engine::Camera& camera, float depth) {
    const Vector3 lowerLeft = camera.ScreenToWorldPoint({0.0f, 0.0f, depth});
    const Vector3 upperRight = camera.ScreenToWorldPoint(
        {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()), depth});
    Bounds box;
    // Taking the minimum and maximum per axis keeps the box's size from going negative when a
    // turned camera swaps the corners' order.
    box.SetMinMax(Vector3::Min(lowerLeft, upperRight), Vector3::Max(lowerLeft, upperRight));
    return box;
}

// Moves one edge of the box to the same edge of `view`.
void TakeEdge(Bounds& box, const Bounds& view, CameraSettings::Side side) {
    Vector3 min = box.Min();
    Vector3 max = box.Max();
    switch (side) {
        case CameraSettings::Side::Top:
            max.y = view.Max().y;
            break;
        case CameraSettings::Side::Left:
            min.x = view.Min().x;
            break;
        case CameraSettings::Side::Right:
            max.x = view.Max().x;
            break;
        case CameraSettings::Side::Bottom:
            min.y = view.Min().y;
            break;
    }
    box.SetMinMax(min, max);
}

}  // namespace

bool CameraSettings::HasSetBounds() const noexcept {
    // A box flat in either direction counts as unset, so SetSideOfBounds starts it afresh from the
    // view.
    const Vector3 size = frontMoveBounds.Size();
    return size.x != 0.0f && size.y != 0.0f;
}

CameraSettings::ViewBoxes CameraSettings::ComputeBounds(const engine::Camera& camera) const {
    const float cameraZ = camera.GetTransform().Position().z;
    // The projection wants a distance from the camera, not a world z: a plane at z 5 seen from z
    // -10 gives 15.
    return {ViewBoxAt(camera, camera.NearClipPlane()), ViewBoxAt(camera, boundsPlaneDepth - cameraZ)};
}

Bounds CameraSettings::GetBoundsForCamera(const engine::Camera& camera) const {
    return GetBoundsForView(ComputeBounds(camera).front);
}

Bounds CameraSettings::GetBoundsForView(const Bounds& frontView) const {
    const Vector3 half = frontView.extents;
    const Vector3 min = frontMoveBounds.Min();
    const Vector3 max = frontMoveBounds.Max();
    Bounds bounds;
    // With a region from x -10 to 10 and a half view of 3, the centre may go from -7 to 7. Both
    // corners share one z, so the box has no thickness.
    bounds.SetMinMax({min.x + half.x, min.y + half.y, frontView.center.z},
                     {max.x - half.x, max.y - half.y, frontView.center.z});
    return bounds;
}

Vector3 CameraSettings::GetClampedPosition(const Bounds& bounds, const Vector3& position) {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    return {engine::Mathf::Clamp(position.x, min.x, max.x), engine::Mathf::Clamp(position.y, min.y, max.y),
            position.z};
}

void CameraSettings::SetDefaultSettings(const engine::Camera& camera) {
    const engine::Transform& transform = camera.GetTransform();
    rotation = transform.Rotation();
    position = transform.Position();
    cullingMask = camera.CullingMask();
    fov = camera.FieldOfView();
    nearClipPlane = camera.NearClipPlane();
    farClipPlane = camera.FarClipPlane();
}

void CameraSettings::SetSideOfBounds(const engine::Camera& camera, Side side) {
    const ViewBoxes view = ComputeBounds(camera);
    // Only the front box is tested, but both are replaced together, so they start from the same
    // view.
    if (!HasSetBounds()) {
        backMoveBounds = view.back;
        frontMoveBounds = view.front;
    }
    TakeEdge(backMoveBounds, view.back, side);
    TakeEdge(frontMoveBounds, view.front, side);
    // Moving just the centre shifts a box in depth and leaves the x and y edges set above as they
    // are.
    backMoveBounds.center.z = view.back.center.z;
    frontMoveBounds.center.z = view.front.center.z;
}
