/*
 * Converts points between world space, the camera's own frame, viewport fractions and screen
 * pixels, and keeps the run's list of enabled cameras. The world-to-screen and screen-to-world
 * chains share HalfHeightAt, Aspect and PixelRect, so a change to one of these moves both
 * directions together. Enabling and disabling maintain the list that Main and AllCameras read.
 */
#include "platform/engine/render/Camera.h"

#include <algorithm>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/ui/Screen.h"

namespace engine {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

// The enabled cameras of the run, in the order they were enabled.
struct CameraRegistry {
    // Plain pointers that own nothing: OnEnable adds a camera and OnDisable takes it out.
    std::vector<Camera*> cameras;
};

}  // namespace

Camera* Camera::Main() {
    const auto* registry = FindPerRun<CameraRegistry>();
    if (registry == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(registry->cameras.begin(), registry->cameras.end(),
                                    [](const Camera* camera) { return camera->CompareTag(kMainCameraTag); });
    return found != registry->cameras.end() ? *found : nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    const auto* registry = FindPerRun<CameraRegistry>();
    if (registry == nullptr) {
        return {};
    }
    // Sorts a copy, because Main depends on the registry staying in enable order.
    std::vector<Camera*> cameras = registry->cameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

void Camera::OnEnable() {
    PerRun<CameraRegistry>().cameras.push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = PerRun<CameraRegistry>().cameras;
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

bool Camera::SeesLayer(int layer) const noexcept {
    // The range test comes first, since shifting a 32-bit value by a negative count or by 32 or
    // more is undefined. With mask 5 (binary 101), layer 2 gives 5 >> 2 = 1 and is seen; layer 1
    // gives 2, whose low bit is 0.
    return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(cullingMask_) >> layer & 1u) != 0;
}

RenderTexture* Camera::TargetTexture() const {
    return targetTexture_.Get();
}

void Camera::SetTargetTexture(RenderTexture* texture) {
    targetTexture_ = texture;
}

// Scales by the screen's size even when a target texture is set. A viewport of {0.5, 0, 0.5, 1} on
// a 1920 by 1080 screen gives {960, 0, 960, 1080}.
Rect Camera::PixelRect() const {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return {viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
}

int Camera::PixelWidth() const {
    return static_cast<int>(PixelRect().width);
}

int Camera::PixelHeight() const {
    return static_cast<int>(PixelRect().height);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A viewport without height counts as square, which avoids a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic_) {
        return orthographicSize_;
    }
    // Half the field of view is the angle from the axis to the top edge: 60 degrees at distance 10
    // gives 10 * tan(30°), about 5.77.
    return distance * Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToCameraPoint(const Vector3& world) const {
    const Transform& transform = GetTransform();
    // Takes off the position before the rotation, the reverse of ViewportToWorldPoint. The
    // object's scale plays no part.
    return Quaternion::Inverse(transform.Rotation()) * (world - transform.Position());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = WorldToCameraPoint(world);
    const float halfHeight = HalfHeightAt(local.z);
    const float halfWidth = halfHeight * Aspect();
    // In perspective a point level with the camera (z of 0) has no projection, so it lands in the
    // centre instead of dividing by zero.
    if (halfHeight == 0.0f) {
        return {0.5f, 0.5f, local.z};
    }
    return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

// Undoes WorldToViewportPoint: with a half width of 10, viewport x 0.75 becomes local x 5. The z
// must hold the wanted distance; in perspective a z of 0 gives the camera's position for every x
// and y.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * Aspect();
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                        viewport.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Starts on the near plane and ignores the given z. Orthographic rays all run parallel to the
// forward axis, while perspective rays fan out from the camera's position.
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_});
    if (orthographic_) {
        return {nearPoint, GetTransform().Forward()};
    }
    return {nearPoint, nearPoint - GetTransform().Position()};
}

Camera::HookId Camera::AddPostRenderHook(PostRenderHook hook) {
    // Ids count up from 1 and a removed hook's id is not handed out again, so a stale id cannot
    // remove a newer hook.
    postRenderHooks_.emplace_back(++lastHookId_, std::move(hook));
    return lastHookId_;
}

void Camera::RemovePostRenderHook(HookId id) {
    std::erase_if(postRenderHooks_, [id](const auto& entry) { return entry.first == id; });
}

// Because the loop walks a copy, a hook added during the pass first runs in the next one, and a
// hook removed during it still runs in this one.
void Camera::RunPostRenderHooks(DrawList& list) const {
    const auto hooks = postRenderHooks_;  // a hook may remove itself
    for (const auto& [id, hook] : hooks) {
        hook(*this, list);
    }
}

}  // namespace engine
