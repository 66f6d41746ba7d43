#pragma once

#include <cstdint>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/json/MathJson.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "shell/cameras/FocusAxis.h"
#include "util/easing/EasingCurves.h"

namespace Quillmoss::NarrativeEngine {

// How the camera focuses on one activity: how long and along which curve the move takes (its own, or the
// camera preset's), the field of view to zoom to, and the axes it moves, resets and turns along.
class FocusSettings {
public:
    using FocusAxis = Cameras::Drag::FocusAxis;
    using Ease = Tessel_Framework::EasingCurves::List;
    // Authored alongside the curve and the ease; nothing reads it.
    enum class TimeModifierType : std::int32_t { Curve = 0, Ease = 1 };

    // The default settings, zooming to `fov` (0 keeps the camera's field of view).
    explicit FocusSettings(float fov = 0.0f);
    // Own time and shape, not the camera preset's. A curve eases linearly otherwise.
    FocusSettings(float time, engine::AnimationCurve curve, float fov, FocusAxis positionAxis,
                  engine::Vector2 positionOffset = {}, FocusAxis positionResetAxis = FocusAxis::Everything,
                  FocusAxis rotationAxis = Cameras::Drag::NoFocusAxis(), engine::Vector3 rotation = {});
    // Own time and ease; the curve is left unset.
    FocusSettings(float time, Ease ease, float fov, FocusAxis positionAxis,
                  engine::Vector2 positionOffset = {}, FocusAxis positionResetAxis = FocusAxis::Everything,
                  FocusAxis rotationAxis = Cameras::Drag::NoFocusAxis(), engine::Vector3 rotation = {});

    bool useTimeFromCameraData = true;
    // Seconds.
    float time = 0.0f;
    bool useTimeCurveModifierFromCameraData = true;
    TimeModifierType timeModifierType = TimeModifierType::Curve;
    // A curve without keys is unset.
    engine::AnimationCurve timeCurveModifier = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ease timeEaseModifier = Ease::Linear;
    // Degrees.
    float fov = 0.0f;
    FocusAxis positionAxis = FocusAxis::X;
    engine::Vector2 positionOffset;
    FocusAxis positionResetAxis = FocusAxis::Everything;
    FocusAxis rotationAxis = Cameras::Drag::NoFocusAxis();
    // Euler degrees.
    engine::Vector3 rotation;

    // The camera preset's focus time (of the locator's camera) when the settings take it, else their own.
    [[nodiscard]] float Time() const;
    // The camera preset's ease when the settings take it, else their own.
    [[nodiscard]] Ease TimeEaseModifier() const;
    [[nodiscard]] bool HasTimeCurve() const noexcept { return timeCurveModifier.Length() > 0; }
    // The offset on the position axes only (0 elsewhere).
    [[nodiscard]] engine::Vector2 PositionOffset() const noexcept;
    // The rotation on the rotation axes only (0 elsewhere).
    [[nodiscard]] engine::Vector3 Rotation() const noexcept;

    ENGINE_JSON_FIELDS(FocusSettings, useTimeFromCameraData, time, useTimeCurveModifierFromCameraData,
                       timeModifierType, timeCurveModifier, timeEaseModifier, fov, positionAxis,
                       positionOffset, positionResetAxis, rotationAxis, rotation)
};

}  // namespace Quillmoss::NarrativeEngine
