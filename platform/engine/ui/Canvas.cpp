/*
 * Keeps a screen-space canvas's rectangle matched to the screen. Enabling the canvas or changing
 * its mode, camera, distance or scale ends in Refresh, which works out the scale factor, sizes the
 * rectangle in UI units and then places it in pixels or in front of the camera. Nested and
 * world-space canvases keep the layout they have.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/CanvasRegistry.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"

namespace engine {

void Canvas::OnEnable() {
    CanvasRegistry::Add(*this);
    Refresh();
}

void Canvas::OnDisable() {
    CanvasRegistry::Remove(*this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    Refresh();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Refresh();
}

// Refresh divides by the factor, so zero, negative and NaN values become 1. An enabled
// CanvasScaler still takes precedence.
void Canvas::SetScaleFactor(float scale) {
    givenScaleFactor_ = scale > 0.0f ? scale : 1.0f;
    Refresh();
}

Canvas* Canvas::ParentCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

bool Canvas::IsRootCanvas() const {
    return overrideSorting_ || ParentCanvas() == nullptr;
}

// Climbs to the topmost canvas, passing those that override sorting, so a canvas for which
// IsRootCanvas is true may still get another one here.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Canvas* above = ParentCanvas(); above != nullptr; above = above->ParentCanvas()) {
        root = above;
    }
    return *root;
}

bool Canvas::IsScreenOverlay() const {
    return renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_.Get() == nullptr);
}

Camera* Canvas::EventCamera() const {
    if (IsScreenOverlay()) {
        return nullptr;
    }
    if (Camera* camera = worldCamera_.Get()) {
        return camera;
    }
    // Reached only in world space, since a camera-mode canvas without a camera already counts as
    // an overlay.
    return Camera::Main();
}

void Canvas::Refresh() {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr || renderMode_ == RenderMode::WorldSpace || ParentCanvas() != nullptr) {
        return;
    }
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler != nullptr && scaler->IsActiveAndEnabled() ? scaler->ScaleFor(width, height)
                                                                     : givenScaleFactor_;
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({width / scaleFactor_, height / scaleFactor_});
    Transform& transform = GetTransform();
    if (const Camera* camera = worldCamera_.Get(); camera != nullptr && !IsScreenOverlay()) {
        const Transform& eye = camera->GetTransform();
        // Height of the camera's view at the plane: a 60 degree field of view at distance 100 sees
        // about 115.5 world units.
        const float viewHeight =
            camera->Orthographic()
                ? 2.0f * camera->OrthographicSize()
                : 2.0f * planeDistance_ * Mathf::Tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World units per UI unit. At 1080 pixels and factor 2 the rectangle is 540 units high and
        // each is about 0.214, which again spans 115.5.
        const float unit = viewHeight / height * scaleFactor_;
        transform.SetPosition(eye.Position() + eye.Forward() * planeDistance_);
        transform.SetRotation(eye.Rotation());
        transform.SetLocalScale({unit, unit, unit});
        return;
    }
    // The pivot is central, so the position is mid-screen: 1920x1080 at factor 2 gives a 960x540
    // rectangle at (960, 540), scaled by 2 to cover every pixel.
    transform.SetPosition({width * 0.5f, height * 0.5f, 0.0f});
    transform.SetRotation(Quaternion::identity);
    transform.SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
}

}  // namespace engine
