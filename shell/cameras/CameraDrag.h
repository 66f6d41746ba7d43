#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/events/RaycastResult.h"
#include "shell/cameras/CameraSettings.h"
#include "shell/cameras/FocusAxis.h"

namespace engine {
class Camera;
class GameObject;
class PointerEventData;
class RectTransform;
}  // namespace engine

namespace Tessel_Framework {
class Tween;
}

namespace Quillmoss::NarrativeEngine {
class FocusSettings;
}

namespace Quillmoss::Cameras::Drag {

class CameraFocusTarget;

// The camera of the narrative scenes. The player pans it by dragging on a transparent full-screen picture
// (the drag surface); after a release it glides on, slowing down, and it never shows anything outside the
// scene preset's bounds. A tap on the drag surface goes on to the scene object behind it. It focuses on an
// activity (moving, turning and zooming to it, at once or smoothly along an easing curve) and returns to
// where it was. The narrative engine initialises it from each scene's preset. Registers itself with the
// locator.
class CameraDrag final : public engine::Behaviour {
public:
    enum class DragDirection : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3, All = 4, None = 5 };
    using FocusAxis = Drag::FocusAxis;
    using FinishCallback = engine::Action<>;

    // The value the glide's squared speed must reach to go on: 1e-10 as a single-precision constant.
    static constexpr float kMinimumGlideSqrSpeed = 9.9999994e-11f;

    // Takes the scene's preset: what the camera sees, where it may go, and where it starts (on the scene's
    // focused activity, else the preset's x). Stops a smooth move without its callbacks.
    void Initialize(const CameraSettings& settings);
    // Record the field of view, position and rotation to come back to after a focus.
    void Setup();
    void UpdateStateToCurrentState();

    // Moves onto the activity at once; `modifyProcessingFocus` marks the focus as in effect.
    void Focus(CameraFocusTarget& activity, bool modifyProcessingFocus);
    void Focus(const NarrativeEngine::FocusSettings& focus, const engine::Vector2& targetPosition,
               bool modifyProcessingFocus);
    void FocusSmoothly(CameraFocusTarget& activity, bool modifyProcessingFocus = false,
                       FinishCallback onFinish = nullptr);
    // Zooms to the current field of view minus the settings' one.
    void FocusSmoothly(const engine::Vector2& targetPosition, const NarrativeEngine::FocusSettings& focus,
                       bool modifyProcessingFocus = false, FinishCallback onFinish = nullptr);
    // Without an axis: the last focused activity's reset axis, or every axis when there is none.
    void ResetToStateBeforeFocus(std::optional<FocusAxis> resetAxis = std::nullopt);
    void ResetToStateBeforeFocusSmoothly(std::optional<FocusAxis> resetAxis = std::nullopt,
                                         FinishCallback onFinish = nullptr);
    void ResetStateWithoutMove();
    // Stops a smooth move and sets the field of view (one below 0.1 keeps the current one), the position
    // (z kept, within the bounds) and the rotation.
    void Move(float fov, const engine::Vector2& position, const engine::Quaternion& rotation);
    void SetDraggableDirection(DragDirection direction) noexcept { draggableDirection_ = direction; }

    // The rotation looking from the camera at `target` on the given axes (X turns it up or down, Y to the
    // sides), turned further by the Euler `offset`; the identity for neither axis.
    [[nodiscard]] engine::Quaternion ComputeLookRotation(FocusAxis axis, const engine::Vector3& target,
                                                         const engine::Vector3& offset) const;
    // The target on the given axes, the current position on the others.
    [[nodiscard]] static engine::Vector2 ValidateTargetPosition(FocusAxis axis,
                                                                const engine::Vector2& current,
                                                                const engine::Vector2& target);
    // The x of the narrative scene's focused activity, or the preset's x when it focuses on none.
    [[nodiscard]] float GetPositionFromActivity() const;

    [[nodiscard]] const CameraSettings& Settings() const noexcept { return settings_; }
    [[nodiscard]] bool Dragging() const noexcept {
        return dragging_ && draggableDirection_ != DragDirection::None;
    }
    [[nodiscard]] DragDirection DraggableDirection() const noexcept { return draggableDirection_; }
    [[nodiscard]] bool Moving() const noexcept { return moving_; }
    [[nodiscard]] bool Focusing() const noexcept { return focusing_; }
    [[nodiscard]] bool ResettingFocus() const noexcept { return resettingFocus_; }
    [[nodiscard]] bool ProcessingFocus() const noexcept { return cachedProcessingFocus_; }
    // A change is logged.
    void SetProcessingFocus(bool processing);
    [[nodiscard]] float FOV() const;
    void SetFOV(float fov);
    [[nodiscard]] bool RestrictPositionInsideBounds() const noexcept { return restrictPositionInsideBounds_; }
    // Turning it off also stops dragging (direction None); turning it on does not bring the direction back.
    void SetRestrictPositionInsideBounds(bool restrict) noexcept;
    [[nodiscard]] engine::Vector3 Position() const;
    // x and y stay inside the movement bounds while the restriction is on; z as given.
    void SetPosition(const engine::Vector3& position);
    [[nodiscard]] const engine::Vector3& PositionBeforeBeginDrag() const noexcept {
        return positionBeforeBeginDrag_;
    }
    // Per axis, how far the camera is from where the current drag began.
    [[nodiscard]] engine::Vector3 MoveDistanceSinceBeginDrag() const;
    [[nodiscard]] engine::Quaternion Rotation() const;
    void SetRotation(const engine::Quaternion& rotation);

    [[nodiscard]] const engine::Bounds& MovementBounds() const noexcept { return movementBounds_; }
    // The glide's velocity, world units per second.
    [[nodiscard]] const engine::Vector2& Velocity() const noexcept { return velocity_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Maps a smooth move's progress to its eased fraction.
    using Shape = std::function<float(float)>;

    struct Pose {
        float fov = 0.0f;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    void WireDragSurface();
    void OnPointerDown(engine::PointerEventData& eventData);
    void OnPointerUp(engine::PointerEventData& eventData);
    void OnPointerClick(engine::PointerEventData& eventData);
    void OnBeginDrag(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData);
    void OnEndDrag(engine::PointerEventData& eventData);
    [[nodiscard]] bool TakesDrag(const engine::PointerEventData& eventData) const;
    void Glide(float deltaTime);
    void MeasureVelocity(float deltaTime);

    // The focus target of the settings' position axes and offset around `anchor`.
    [[nodiscard]] engine::Vector2 FocusTarget(const NarrativeEngine::FocusSettings& focus,
                                              const engine::Vector2& anchor) const;
    void StartSmoothFocus(const NarrativeEngine::FocusSettings& focus, const engine::Vector2& anchor,
                          float targetFov, bool modifyProcessingFocus, FinishCallback onFinish);
    [[nodiscard]] static Shape ShapeOf(const NarrativeEngine::FocusSettings& focus);
    [[nodiscard]] static Shape EaseShape(Tessel_Framework::EasingCurves::List ease);
    [[nodiscard]] engine::Vector2 ResetTarget(std::optional<FocusAxis> resetAxis) const;
    void MoveSmoothly(Pose target, float duration, Shape shape, FinishCallback onFinish);
    void StopSmoothMove();

    // The fields in their authored order; the designers set the public ones.
    engine::Ref<engine::Camera> camera_;
    CameraSettings settings_;
    bool restrictPositionInsideBounds_ = true;
    engine::Bounds movementBounds_;

public:
    // The drag surface; without one the camera cannot be dragged.
    engine::Ref<engine::RectTransform> eventsHandlerImage;

private:
    engine::Ref<engine::GameObject> tapReceiver_;
    engine::RaycastResult hitBehind_;

public:
    bool inertia = true;
    // Ten times the share of the glide's speed kept per second.
    float decelerationRate = 0.135f;
    // When a drag begins and after every drag step.
    engine::Event<> onDrag;

private:
    bool dragging_ = false;
    DragDirection draggableDirection_ = DragDirection::All;
    engine::Vector2 velocity_;
    std::shared_ptr<Tessel_Framework::Tween> smoothMovementTween_;
    float orthographicSize_ = 0.0f;
    engine::Vector3 previousPosition_;
    bool moving_ = false;
    float fovBeforeFocus_ = 0.0f;
    engine::Vector3 positionBeforeFocus_;
    engine::Quaternion rotationBeforeFocus_;
    engine::Ref<CameraFocusTarget> lastFocusedActivity_;
    bool focusing_ = false;
    bool resettingFocus_ = false;
    bool cachedProcessingFocus_ = false;
    engine::Vector3 positionBeforeBeginDrag_;
};

}  // namespace Quillmoss::Cameras::Drag
