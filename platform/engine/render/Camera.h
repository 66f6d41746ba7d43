#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class DrawList;
class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view of the world onto the screen: it looks along its object's forward axis, orthographically (half
// the view's height is the orthographic size) or in perspective (a vertical field of view in degrees),
// between its clip planes, onto its viewport rectangle (fractions of the screen). Cameras draw by depth,
// the lowest first; each draws the renderers whose object's layer is in its culling mask.
//
// Screen points are pixels from the screen's lower left; a screen point's z is the distance along the
// camera's forward axis.
class Camera final : public Behaviour {
public:
    using PostRenderHook = std::function<void(const Camera&, DrawList&)>;
    using HookId = int;

    // The first enabled camera tagged "MainCamera", in the order they were enabled; none when there is none.
    [[nodiscard]] static Camera* Main();
    // The enabled cameras, lowest depth first (ties in the order they were enabled).
    [[nodiscard]] static std::vector<Camera*> AllCameras();

    [[nodiscard]] bool Orthographic() const noexcept { return orthographic_; }
    void SetOrthographic(bool orthographic) noexcept { orthographic_ = orthographic; }
    [[nodiscard]] float OrthographicSize() const noexcept { return orthographicSize_; }
    void SetOrthographicSize(float size) noexcept { orthographicSize_ = size; }
    [[nodiscard]] float FieldOfView() const noexcept { return fieldOfView_; }
    void SetFieldOfView(float degrees) noexcept { fieldOfView_ = degrees; }
    [[nodiscard]] float NearClipPlane() const noexcept { return nearClipPlane_; }
    void SetNearClipPlane(float distance) noexcept { nearClipPlane_ = distance; }
    [[nodiscard]] float FarClipPlane() const noexcept { return farClipPlane_; }
    void SetFarClipPlane(float distance) noexcept { farClipPlane_ = distance; }
    [[nodiscard]] float Depth() const noexcept { return depth_; }
    void SetDepth(float depth) noexcept { depth_ = depth; }
    [[nodiscard]] std::int32_t CullingMask() const noexcept { return cullingMask_; }
    void SetCullingMask(std::int32_t mask) noexcept { cullingMask_ = mask; }
    [[nodiscard]] bool SeesLayer(int layer) const noexcept;
    [[nodiscard]] const Color& BackgroundColor() const noexcept { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) noexcept { backgroundColor_ = color; }
    [[nodiscard]] CameraClearFlags ClearFlags() const noexcept { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) noexcept { clearFlags_ = flags; }
    // The viewport as fractions of the screen.
    [[nodiscard]] const Rect& ViewportRect() const noexcept { return viewport_; }
    void SetViewportRect(const Rect& viewport) noexcept { viewport_ = viewport; }

    // Where the camera draws: the screen (none) or a render texture, which the frame's draw list then
    // leaves out.
    [[nodiscard]] RenderTexture* TargetTexture() const;
    void SetTargetTexture(RenderTexture* texture);

    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& screen) const;
    // The point's position in the camera's own frame: x right, y up, z forward.
    [[nodiscard]] Vector3 WorldToCameraPoint(const Vector3& world) const;

    // Called after this camera's renderers are on the draw list, to add what is drawn over them (a
    // full-screen effect through a material). Hooks run in the order they were added.
    HookId AddPostRenderHook(PostRenderHook hook);
    void RemovePostRenderHook(HookId id);
    void RunPostRenderHooks(DrawList& list) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's extent at distance 1 (perspective) or in world units (orthographic).
    [[nodiscard]] float HalfHeightAt(float distance) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    std::int32_t cullingMask_ = -1;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    Ref<RenderTexture> targetTexture_;
    std::vector<std::pair<HookId, PostRenderHook>> postRenderHooks_;
    HookId lastHookId_ = 0;
};

}  // namespace engine
