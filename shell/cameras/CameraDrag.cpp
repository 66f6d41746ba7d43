/*
 * Moves the camera by drags on a UI surface, by the glide that follows a drag, and by focus moves
 * that jump or tween to a target and back. While a tween runs, moving_ shuts out drags and the
 * glide. Apart from the depth set in Initialize, positions go through SetPosition, which can clamp
 * them, so Initialize works out the bounds before it places the camera. A press that doesn't turn
 * into a drag is handed to the object behind the surface. Each focus records the pose it leaves,
 * and a reset takes the position from that record.
 */
#include "shell/cameras/CameraDrag.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/events/EventHandlers.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "platform/engine/ui/events/EventTrigger.h"
#include "platform/engine/ui/events/ExecuteEvents.h"
#include "platform/engine/ui/events/PointerEventData.h"
#include "shell/cameras/CameraFocusTarget.h"
#include "shell/cameras/FocusSettings.h"
#include "shell/locator/Zeni.h"
#include "util/tweens/TweenManager.h"

namespace Quillmoss::Cameras::Drag {

namespace {

using engine::EventTriggerType;
using engine::Mathf;
using engine::PointerEventData;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using NarrativeEngine::FocusSettings;
using Tessel_Framework::EasingCurves;
using Tessel_Framework::Tween;
using Tessel_Framework::TweenManager;

// Serves twice: a field of view below this counts as not given and leaves the camera's as it is,
// and a smooth move zooms only if start and target differ by more than this.
constexpr float kLeastFieldOfView = 0.1f;
constexpr std::string_view kSmoothMoveId = "MoveSmoothly";

Vector2 Planar(const Vector3& position) {
    return {position.x, position.y};
}

bool IsZero(const Vector2& value) {
    return value.x == 0.0f && value.y == 0.0f;
}

}  // namespace

void CameraDrag::Awake() {
    camera_ = GetComponent<engine::Camera>();
    // Without a drag surface the direction is None, which makes TakesDrag refuse every drag; focus
    // moves work all the same.
    if (eventsHandlerImage != nullptr) {
        WireDragSurface();
        draggableDirection_ = DragDirection::All;
    } else {
        draggableDirection_ = DragDirection::None;
    }
    Zeni::SetCameraDrag(this);
}

void CameraDrag::WireDragSurface() {
    engine::GameObject& surface = eventsHandlerImage->GetGameObject();
    auto* trigger = surface.GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) {
        trigger = &surface.AddComponent<engine::EventTrigger>();
    }
    // One slot for each event wired below, so the size has to grow with the indexes. The trigger
    // gets the list in one piece once all handlers are attached.
    std::vector<engine::EventTrigger::Entry> entries(6);
    const auto wire = [this, &entries](std::size_t index, EventTriggerType type,
                                       void (CameraDrag::*handler)(PointerEventData&)) {
        entries[index].eventID = type;
        entries[index].callback.AddListener(this, handler);
    };
    wire(0, EventTriggerType::PointerDown, &CameraDrag::OnPointerDown);
    wire(1, EventTriggerType::PointerUp, &CameraDrag::OnPointerUp);
    wire(2, EventTriggerType::PointerClick, &CameraDrag::OnPointerClick);
    wire(3, EventTriggerType::BeginDrag, &CameraDrag::OnBeginDrag);
    wire(4, EventTriggerType::Drag, &CameraDrag::OnDrag);
    wire(5, EventTriggerType::EndDrag, &CameraDrag::OnEndDrag);
    trigger->SetTriggers(std::move(entries));
}

void CameraDrag::Initialize(const CameraSettings& settings) {
    settings_ = settings;
    engine::Transform& transform = GetTransform();
    if (engine::Camera* camera = camera_.Get()) {
        camera->SetCullingMask(settings.cullingMask);
        camera->SetFieldOfView(settings.fov);
        camera->SetNearClipPlane(settings.nearClipPlane);
        camera->SetFarClipPlane(settings.farClipPlane);
    }
    // The depth goes straight to the transform, since SetPosition could clamp it against the
    // bounds of the earlier settings. It is set before ComputeBounds, which is given the camera.
    Vector3 position = transform.Position();
    position.z = settings.position.z;
    transform.SetPosition(position);

    if (const engine::Camera* camera = camera_.Get()) {
        const CameraSettings::ViewBoxes view = settings.ComputeBounds(*camera);
        movementBounds_ = settings.GetBoundsForView(view.front);
        // Half the height of the front view, from which OnDrag works out its scale: a view from -4
        // to 6 gives 5.
        orthographicSize_ = (view.front.Max().y - view.front.Min().y) / 2.0f;
    }

    // A tween still running would go on writing its own pose over the one set below.
    // StopSmoothMove leaves the processing flag alone, so it is cleared here.
    if (smoothMovementTween_ != nullptr) {
        StopSmoothMove();
        SetProcessingFocus(false);
    }

    SetRotation(settings.rotation);
    // Comes after the new bounds are in place, as SetPosition may clamp to them. A focused
    // activity, if there is one, decides x.
    SetPosition({GetPositionFromActivity(), settings.position.y, settings.position.z});
}

void CameraDrag::Setup() {
    UpdateStateToCurrentState();
}

void CameraDrag::UpdateStateToCurrentState() {
    // Each focus takes this snapshot anew, so after two focuses in a row a reset goes back to the
    // position between them, not to the first.
    fovBeforeFocus_ = FOV();
    positionBeforeFocus_ = Position();
    rotationBeforeFocus_ = Rotation();
}

// --- Dragging ---------------------------------------------------------------------------------------------

bool CameraDrag::TakesDrag(const PointerEventData& eventData) const {
    // Asked again for each event of a drag, so a drag under way stops moving the camera as soon as
    // a smooth move starts.
    return eventData.button == PointerEventData::InputButton::Left && !moving_ &&
           draggableDirection_ != DragDirection::None;
}

void CameraDrag::OnBeginDrag(PointerEventData& eventData) {
    if (!TakesDrag(eventData)) {
        return;
    }
    // A press that becomes a drag is never also a tap.
    tapReceiver_.Reset();
    positionBeforeBeginDrag_ = Position();
    dragging_ = true;
    onDrag.Invoke();
}

void CameraDrag::OnDrag(PointerEventData& eventData) {
    if (!TakesDrag(eventData)) {
        return;
    }
    float dx = eventData.delta.x;
    float dy = eventData.delta.y;
    switch (settings_.draggableAxis) {
        case CameraSettings::DragAxis::Horizontal:
            dy = 0.0f;
            break;
        case CameraSettings::DragAxis::Vertical:
            dx = 0.0f;
            break;
        case CameraSettings::DragAxis::All:
            break;
    }
    // Checked after the axis filter, so a component already set to 0 can't cause a refusal. A
    // refused delta is dropped whole: the other component doesn't move the camera either.
    const bool refused = (draggableDirection_ == DragDirection::Left && dx < 0.0f) ||
                         (draggableDirection_ == DragDirection::Right && dx > 0.0f) ||
                         (draggableDirection_ == DragDirection::Up && dy < 0.0f) ||
                         (draggableDirection_ == DragDirection::Down && dy > 0.0f);
    if (refused) {
        return;
    }
    // The view's world width per screen pixel.
    const float aspect = camera_ != nullptr ? camera_->Aspect() : 1.0f;
    // orthographicSize_ is half the view's height, so times the aspect and 2 it is the full width.
    // With size 5, aspect 2 and 2000 pixels that is 20 / 2000 = 0.01, and a drag of 100 pixels
    // moves the camera 1 unit the other way.
    const float unitsPerPixel =
        aspect * orthographicSize_ / static_cast<float>(engine::Screen::Width()) * 2.0f;
    SetPosition(Position() + Vector3{-unitsPerPixel * dx, -unitsPerPixel * dy, 0.0f});
    onDrag.Invoke();
}

void CameraDrag::OnEndDrag(PointerEventData& eventData) {
    if (!TakesDrag(eventData)) {
        return;
    }
    dragging_ = false;
}

// --- Inertia ----------------------------------------------------------------------------------------------

void CameraDrag::LateUpdate() {
    if (moving_) {
        return;
    }
    // Real time, so that the glide goes on at its pace whatever the game's time scale.
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    if (!dragging_ && velocity_.SqrMagnitude() >= kMinimumGlideSqrSpeed) {
        Glide(deltaTime);
    } else if (dragging_ && inertia) {
        MeasureVelocity(deltaTime);
    }
    // Taken last, so that MeasureVelocity in the next frame sees what the drag has moved since
    // this one.
    previousPosition_ = Position();
}

void CameraDrag::Glide(float deltaTime) {
    // decelerationRate / 10 is the share of speed left after one second, and the power fits it to
    // the frame's length. A rate of 2.5 keeps 0.25 over a second and 0.5 over half a second, so
    // the frame rate doesn't change this slowdown.
    const float kept = Mathf::Pow(decelerationRate / 10.0f, deltaTime);
    // A speed below one unit per second ends the glide on its axis.
    const auto slowDown = [kept](float& speed) {
        speed *= kept;
        if (Mathf::Abs(speed) < 1.0f) {
            speed = 0.0f;
        }
    };
    Vector3 position = Position();
    slowDown(velocity_.x);
    position.x += velocity_.x * deltaTime;
    slowDown(velocity_.y);
    position.y += velocity_.y * deltaTime;
    if (!IsZero(velocity_)) {
        SetPosition(position);
    }
}

void CameraDrag::MeasureVelocity(float deltaTime) {
    // A frame that took no time shows no speed; the glide keeps the last one measured.
    if (deltaTime <= 0.0f) {
        return;
    }
    const Vector2 measured = (Planar(Position()) - Planar(previousPosition_)) / deltaTime;
    // Moves towards the new reading by ten times the frame time, which evens out jerky frames: at
    // 0.02 seconds a fifth of the gap is closed, so 0 and a reading of 10 give 2. From 0.1 seconds
    // on the reading is taken whole.
    velocity_ += (measured - velocity_) * Mathf::Clamp01(deltaTime * 10.0f);
}

// --- Passing taps through
// -----------------------------------------------------------------------------------

void CameraDrag::OnPointerDown(PointerEventData& eventData) {
    std::vector<engine::RaycastResult> hits;
    if (const engine::EventSystem* eventSystem = engine::EventSystem::Current()) {
        eventSystem->RaycastAll(eventData, hits);
    }
    // The first hit is the drag surface itself.
    hitBehind_ = hits.size() >= 2 ? hits[1] : engine::RaycastResult{};
    // The event is rewritten to look as if it had hit the object behind, so that its handlers read
    // their own raycast and not the surface's.
    eventData.pointerCurrentRaycast = hitBehind_;
    eventData.pointerPressRaycast = hitBehind_;
    engine::GameObject* hitObject = hitBehind_.Object();
    engine::GameObject* receiver = engine::ExecuteEvents::ExecuteHierarchy(
        hitObject, eventData, &engine::IPointerDownHandler::OnPointerDown);
    // An object may take clicks but no presses, so a click handler is looked for when no press
    // handler answered. tapReceiver_ keeps the result for the release and the click.
    if (receiver == nullptr) {
        receiver = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hitObject);
    }
    tapReceiver_ = receiver;
    eventData.pointerPress = receiver;
    eventData.rawPointerPress = hitObject;
}

void CameraDrag::OnPointerUp(PointerEventData& eventData) {
    // There is no receiver when nothing behind takes the press or when OnBeginDrag has dropped it.
    if (tapReceiver_ == nullptr) {
        return;
    }
    eventData.pointerCurrentRaycast = hitBehind_;
    engine::ExecuteEvents::Execute(tapReceiver_.Get(), eventData, &engine::IPointerUpHandler::OnPointerUp);
}

void CameraDrag::OnPointerClick(PointerEventData& eventData) {
    if (tapReceiver_ == nullptr) {
        return;
    }
    eventData.pointerCurrentRaycast = hitBehind_;
    eventData.pointerPressRaycast = hitBehind_;
    eventData.pointerPress = tapReceiver_;
    engine::ExecuteEvents::Execute(eventData.PointerPress(), eventData,
                                   &engine::IPointerClickHandler::OnPointerClick);
}

// --- Focus ------------------------------------------------------------------------------------------------

Vector2 CameraDrag::FocusTarget(const FocusSettings& focus, const Vector2& anchor) const {
    // An axis outside positionAxis keeps the camera's present value: from (2, 3), an anchor of
    // (10, 8) with offset (1, 0) on X alone gives (11, 3).
    return ValidateTargetPosition(focus.positionAxis, Planar(Position()), anchor + focus.PositionOffset());
}

void CameraDrag::Focus(CameraFocusTarget& activity, bool modifyProcessingFocus) {
    // Remembered for ResetTarget, which takes its default axis from this activity. The overload
    // for bare settings leaves it as it was.
    lastFocusedActivity_ = &activity;
    Focus(activity.GetFocusSettings(), Planar(activity.WorldPosition()), modifyProcessingFocus);
}

void CameraDrag::Focus(const FocusSettings& focus, const Vector2& targetPosition,
                       bool modifyProcessingFocus) {
    Setup();
    const Vector2 target = FocusTarget(focus, targetPosition);
    const Quaternion rotation = Quaternion::Euler(focus.Rotation());
    if (modifyProcessingFocus) {
        SetProcessingFocus(true);
    }
    Move(focus.fov, target, rotation);
}

void CameraDrag::FocusSmoothly(CameraFocusTarget& activity, bool modifyProcessingFocus,
                               FinishCallback onFinish) {
    lastFocusedActivity_ = &activity;
    const FocusSettings& focus = activity.GetFocusSettings();
    StartSmoothFocus(focus, Planar(activity.WorldPosition()), focus.fov, modifyProcessingFocus,
                     std::move(onFinish));
}

void CameraDrag::FocusSmoothly(const Vector2& targetPosition, const FocusSettings& focus,
                               bool modifyProcessingFocus, FinishCallback onFinish) {
    // Here the settings' field of view is taken off the current one, so 60 now and 15 in the
    // settings aim at 45; the overload for an activity uses it as the target itself.
    StartSmoothFocus(focus, targetPosition, FOV() - focus.fov, modifyProcessingFocus, std::move(onFinish));
}

void CameraDrag::StartSmoothFocus(const FocusSettings& focus, const Vector2& anchor, float targetFov,
                                  bool modifyProcessingFocus, FinishCallback onFinish) {
    Setup();
    const Vector2 target = FocusTarget(focus, anchor);
    focusing_ = true;
    if (modifyProcessingFocus) {
        SetProcessingFocus(true);
    }
    MoveSmoothly({targetFov, {target.x, target.y, 0.0f}, Quaternion::Euler(focus.Rotation())}, focus.Time(),
                 ShapeOf(focus), std::move(onFinish));
}

CameraDrag::Shape CameraDrag::ShapeOf(const FocusSettings& focus) {
    // The focus's own curve is used if it has one and the flag doesn't rule it out. The lambda
    // copies the curve, so the shape doesn't depend on the settings staying alive during the
    // tween.
    if (!focus.useTimeCurveModifierFromCameraData && focus.HasTimeCurve()) {
        return [curve = focus.timeCurveModifier](float progress) { return curve.Evaluate(progress); };
    }
    return EaseShape(focus.TimeEaseModifier());
}

CameraDrag::Shape CameraDrag::EaseShape(EasingCurves::List ease) {
    return [ease](float progress) { return EasingCurves::GetEaseValue(ease, progress); };
}

Vector2 CameraDrag::ResetTarget(std::optional<FocusAxis> resetAxis) const {
    const CameraFocusTarget* last = lastFocusedActivity_.Get();
    // An axis given by the caller goes first, then the last focused activity's reset axis, then
    // Everything.
    const FocusAxis axis = resetAxis.value_or(last != nullptr ? last->GetFocusSettings().positionResetAxis
                                                              : FocusAxis::Everything);
    return ValidateTargetPosition(axis, Planar(Position()), Planar(positionBeforeFocus_));
}

void CameraDrag::ResetToStateBeforeFocus(std::optional<FocusAxis> resetAxis) {
    const Vector2 target = ResetTarget(resetAxis);
    SetProcessingFocus(false);
    // Field of view and rotation return to the settings' values; just the position comes from the
    // snapshot.
    Move(settings_.fov, target, settings_.rotation);
}

void CameraDrag::ResetToStateBeforeFocusSmoothly(std::optional<FocusAxis> resetAxis,
                                                 FinishCallback onFinish) {
    const Vector2 target = ResetTarget(resetAxis);
    resettingFocus_ = true;
    // Processing focus ends when the tween does, not at the start as in the immediate reset, and
    // it is cleared before the caller's callback runs.
    auto finish = FinishCallback::Bind(this, [this, onFinish = std::move(onFinish)] {
        SetProcessingFocus(false);
        onFinish();
    });
    MoveSmoothly({settings_.fov, {target.x, target.y, 0.0f}, settings_.rotation}, settings_.focusTime,
                 EaseShape(settings_.focusTimeEaseModifier), std::move(finish));
}

void CameraDrag::ResetStateWithoutMove() {
    SetProcessingFocus(false);
}

// --- Moves ------------------------------------------------------------------------------------------------

void CameraDrag::Move(float fov, const Vector2& position, const Quaternion& rotation) {
    // A tween left running would overwrite this pose at its next step.
    StopSmoothMove();
    if (Mathf::Abs(fov) >= kLeastFieldOfView) {
        SetFOV(fov);
    }
    SetPosition({position.x, position.y, Position().z});
    SetRotation(rotation);
}

void CameraDrag::MoveSmoothly(Pose target, float duration, Shape shape, FinishCallback onFinish) {
    moving_ = true;
    const float currentFov = FOV();
    Pose start{currentFov, Position(), Rotation()};
    if (Mathf::Abs(start.fov) < kLeastFieldOfView) {
        start.fov = currentFov;
    }
    if (Mathf::Abs(target.fov) < kLeastFieldOfView) {
        target.fov = currentFov;
    }
    // The callers here give a flat target with depth 0, so the camera's own depth is put in its
    // place.
    target.position.z = start.position.z;
    const bool zooms = Mathf::Abs(target.fov - start.fov) > kLeastFieldOfView;
    const bool moves = !(start.position == target.position);
    const bool turns = !(start.rotation == target.rotation);

    auto update = Tween::Callback::Bind(
        this, [this, start, target, zooms, moves, turns, shape = std::move(shape)](Tween& tween) {
            // The tween itself runs evenly from 0 to 1 and the shape bends that progress, so an
            // easing on the tween as well would distort it.
            const float eased = shape(tween.Value());
            if (zooms) {
                SetFOV(start.fov + (target.fov - start.fov) * eased);
            }
            if (moves) {
                SetPosition(start.position + (target.position - start.position) * eased);
            }
            if (turns) {
                // Unclamped like the two sums above, since an ease may go past 1: at 1.1, a zoom
                // from 60 to 40 reaches 38 before it settles.
                SetRotation(Quaternion::SlerpUnclamped(start.rotation, target.rotation, eased));
            }
        });
    auto finish = Tween::Callback::Bind(this, [this, onFinish = std::move(onFinish)](Tween&) {
        // The flags are cleared before the callback, so a new smooth move started inside it keeps
        // the flags it sets.
        focusing_ = false;
        resettingFocus_ = false;
        moving_ = false;
        onFinish();
    });
    smoothMovementTween_ = TweenManager::Create(
        Tween::Config(&GetGameObject(), std::string(kSmoothMoveId), 0.0f, 1.0f, duration),
        Tessel_Framework::Easings::All::Linear, std::move(update), std::move(finish));
}

void CameraDrag::StopSmoothMove() {
    if (smoothMovementTween_ != nullptr) {
        smoothMovementTween_->Stop(Tween::StopAction::DoNothing);
    }
    moving_ = false;
    focusing_ = false;
    resettingFocus_ = false;
}

// --- Geometry ---------------------------------------------------------------------------------------------

Quaternion CameraDrag::ComputeLookRotation(FocusAxis axis, const Vector3& target,
                                           const Vector3& offset) const {
    const bool pitches = HasAxis(axis, FocusAxis::X);
    const bool yaws = HasAxis(axis, FocusAxis::Y);
    if (!pitches && !yaws) {
        return Quaternion::identity;
    }
    const Vector3 from = Position();
    Vector3 lookAt = target;
    // An axis that is left out gets the camera's own coordinate, so the direction has no part
    // along it and the camera doesn't turn that way. Here X means pitch, from the difference in
    // height, and Y means yaw.
    if (!pitches) {
        lookAt.y = from.y;
    }
    if (!yaws) {
        lookAt.x = from.x;
    }
    const Vector3 direction = lookAt - from;
    // At right angles to the direction, as their dot product is 0. For a target straight ahead,
    // (0, 0, 10), it gives (0, 1, 0).
    const Vector3 up = Vector3{0.0f, direction.z, -direction.y}.Normalized();
    return Quaternion::Euler(Quaternion::LookRotation(direction.Normalized(), up).EulerAngles() + offset);
}

Vector2 CameraDrag::ValidateTargetPosition(FocusAxis axis, const Vector2& current, const Vector2& target) {
    return {HasAxis(axis, FocusAxis::X) ? target.x : current.x,
            HasAxis(axis, FocusAxis::Y) ? target.y : current.y};
}

float CameraDrag::GetPositionFromActivity() const {
    if (const CameraFocusTarget* focused = FocusedActivitySource::CurrentFocusedActivity()) {
        return focused->WorldPosition().x;
    }
    return settings_.position.x;
}

// --- Properties -------------------------------------------------------------------------------------------

void CameraDrag::SetProcessingFocus(bool processing) {
    if (processing == cachedProcessingFocus_) {
        return;
    }
    engine::Debug::LogError(std::string("Processing Focus Changed to ") + (processing ? "True" : "False"));
    cachedProcessingFocus_ = processing;
}

float CameraDrag::FOV() const {
    return camera_ != nullptr ? camera_->FieldOfView() : 0.0f;
}

void CameraDrag::SetFOV(float fov) {
    if (engine::Camera* camera = camera_.Get()) {
        camera->SetFieldOfView(fov);
    }
}

void CameraDrag::SetRestrictPositionInsideBounds(bool restrict) noexcept {
    restrictPositionInsideBounds_ = restrict;
    // Lifting the limit also turns dragging off, since TakesDrag refuses a direction of None.
    // Setting the limit again doesn't bring the direction back.
    if (!restrict) {
        draggableDirection_ = DragDirection::None;
    }
}

Vector3 CameraDrag::Position() const {
    return GetTransform().Position();
}

void CameraDrag::SetPosition(const Vector3& position) {
    GetTransform().SetPosition(restrictPositionInsideBounds_
                                   ? CameraSettings::GetClampedPosition(movementBounds_, position)
                                   : position);
}

Vector3 CameraDrag::MoveDistanceSinceBeginDrag() const {
    // The straight distance on each axis, not the path: a drag that returns to its start gives 0.
    const Vector3 difference = positionBeforeBeginDrag_ - Position();
    return {Mathf::Abs(difference.x), Mathf::Abs(difference.y), Mathf::Abs(difference.z)};
}

Quaternion CameraDrag::Rotation() const {
    return GetTransform().Rotation();
}

void CameraDrag::SetRotation(const Quaternion& rotation) {
    GetTransform().SetRotation(rotation);
}

}  // namespace Quillmoss::Cameras::Drag

// The locator's camera is typed here, where its type is built.
Quillmoss::Cameras::Drag::CameraDrag* Zeni::CameraDrag() {
    return Held<Quillmoss::Cameras::Drag::CameraDrag>(&Zeni::cameraDrag);
}

void Zeni::SetCameraDrag(Quillmoss::Cameras::Drag::CameraDrag* camera) {
    if (Zeni* zeni = Instance()) {
        zeni->cameraDrag = camera;
    }
}
