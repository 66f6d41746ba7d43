#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of UI. A screen-space canvas lays its rectangle over the whole screen: an overlay
// one in screen pixels (its world positions are screen pixels), a camera one on a plane at
// `PlaneDistance` in front of its camera (an overlay one while it has none). Its rectangle measures the
// screen divided by the scale factor, which its CanvasScaler (when it has one) sets, so layout authored
// for the reference resolution fills any screen. A world-space canvas is placed and sized like any UI
// object. Overlay canvases draw after every camera, lowest sort order first.
//
// A canvas under another canvas is part of it (a nested canvas) unless it overrides the sorting.
class Canvas final : public Behaviour {
public:
    // Children placed by anchors while a scene is built need their canvas's rectangle already.
    using RequiredComponent = RectTransform;

    [[nodiscard]] RenderMode GetRenderMode() const noexcept { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    [[nodiscard]] int SortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }
    [[nodiscard]] bool OverrideSorting() const noexcept { return overrideSorting_; }
    void SetOverrideSorting(bool overrides) noexcept { overrideSorting_ = overrides; }
    [[nodiscard]] Camera* WorldCamera() const noexcept { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    [[nodiscard]] float PlaneDistance() const noexcept { return planeDistance_; }
    void SetPlaneDistance(float distance);

    // UI units to screen pixels.
    [[nodiscard]] float ScaleFactor() const noexcept { return scaleFactor_; }
    // A canvas with an enabled CanvasScaler takes the scaler's; one without keeps what it is given (1 at
    // first).
    void SetScaleFactor(float scale);

    // True for a canvas that draws on its own: no canvas above it, or it overrides the sorting.
    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] Canvas& RootCanvas();
    // The camera that sees this canvas: none for an overlay (or cameraless screen-space) canvas.
    [[nodiscard]] Camera* EventCamera() const;
    [[nodiscard]] bool IsScreenOverlay() const;

    // Lays the canvas's rectangle over the screen again (screen-space canvases); the engine does it when
    // the screen or the scale changes.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Canvas* ParentCanvas() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float givenScaleFactor_ = 1.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
