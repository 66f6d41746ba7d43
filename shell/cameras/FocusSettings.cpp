/*
 * Builds focus settings and resolves their effective values. Time and ease come either from the
 * settings themselves or from the preset of the locator's camera, read afresh at each call, so the
 * same settings can give different results once the camera has another preset. Offsets and
 * rotations are masked by their axis flags on reading, and the stored values stay untouched.
 */
#include "shell/cameras/FocusSettings.h"

#include <utility>

#include "shell/cameras/CameraDrag.h"
#include "shell/locator/Zeni.h"

namespace Quillmoss::NarrativeEngine {

namespace {

using Cameras::Drag::HasAxis;

// The preset of the locator's camera; the record's defaults without one.
const CameraSettings& CameraPreset() {
    // Static because a reference to it is returned; without a camera the focus time is therefore 0
    // and the ease linear.
    static const CameraSettings kNoPreset;
    const Cameras::Drag::CameraDrag* camera = Zeni::CameraDrag();
    return camera != nullptr ? camera->Settings() : kNoPreset;
}

}  // namespace

// The other fields keep their initializers in the class, so time and ease are taken from the
// camera preset.
FocusSettings::FocusSettings(float fovValue) : fov(fovValue) {}

FocusSettings::FocusSettings(float timeValue, engine::AnimationCurve curve, float fovValue,
                             FocusAxis positionAxisValue, engine::Vector2 positionOffsetValue,
                             FocusAxis positionResetAxisValue, FocusAxis rotationAxisValue,
                             engine::Vector3 rotationValue)
    : useTimeFromCameraData(false),
      time(timeValue),
      useTimeCurveModifierFromCameraData(false),
      timeModifierType(TimeModifierType::Curve),
      timeCurveModifier(std::move(curve)),
      timeEaseModifier(Ease::Linear),
      fov(fovValue),
      positionAxis(positionAxisValue),
      positionOffset(positionOffsetValue),
      positionResetAxis(positionResetAxisValue),
      rotationAxis(rotationAxisValue),
      rotation(rotationValue) {}

FocusSettings::FocusSettings(float timeValue, Ease ease, float fovValue, FocusAxis positionAxisValue,
                             engine::Vector2 positionOffsetValue, FocusAxis positionResetAxisValue,
                             FocusAxis rotationAxisValue, engine::Vector3 rotationValue)
    : FocusSettings(timeValue, engine::AnimationCurve{}, fovValue, positionAxisValue, positionOffsetValue,
                    positionResetAxisValue, rotationAxisValue, rotationValue) {
    // A delegating constructor cannot initialize members itself, so the curve type and linear ease
    // set by the other constructor are overwritten here. The empty curve passed on makes
    // HasTimeCurve false.
    timeModifierType = TimeModifierType::Ease;
    timeEaseModifier = ease;
}

float FocusSettings::Time() const {
    return useTimeFromCameraData ? CameraPreset().FocusTime() : time;
}

FocusSettings::Ease FocusSettings::TimeEaseModifier() const {
    return useTimeCurveModifierFromCameraData ? CameraPreset().FocusTimeEaseModifier() : timeEaseModifier;
}

engine::Vector2 FocusSettings::PositionOffset() const noexcept {
    // An offset of (2, 3) with only the X axis set gives (2, 0).
    return {HasAxis(positionAxis, FocusAxis::X) ? positionOffset.x : 0.0f,
            HasAxis(positionAxis, FocusAxis::Y) ? positionOffset.y : 0.0f};
}

engine::Vector3 FocusSettings::Rotation() const noexcept {
    return {HasAxis(rotationAxis, FocusAxis::X) ? rotation.x : 0.0f,
            HasAxis(rotationAxis, FocusAxis::Y) ? rotation.y : 0.0f,
            HasAxis(rotationAxis, FocusAxis::Z) ? rotation.z : 0.0f};
}

}  // namespace Quillmoss::NarrativeEngine
