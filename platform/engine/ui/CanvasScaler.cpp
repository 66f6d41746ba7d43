/*
 * Works out a canvas's scale from the screen size and the authored resolution. The setters store
 * their value and call Apply, which asks the canvas on the same object, if there is one, to
 * refresh. ScaleFor does the arithmetic and changes nothing.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include "platform/engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::OnEnable() {
    Apply();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    Apply();
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    referenceResolution_ = resolution;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    Apply();
}

void CanvasScaler::SetScaleFactor(float scale) {
    constantScale_ = scale;
    Apply();
}

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    // A reference side of zero or less cannot be divided by, so it falls back to the constant
    // scale.
    if (scaleMode_ == ScaleMode::ConstantPixelSize || referenceResolution_.x <= 0.0f ||
        referenceResolution_.y <= 0.0f) {
        return constantScale_;
    }
    const float widthRatio = screenWidth / referenceResolution_.x;
    const float heightRatio = screenHeight / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return Mathf::Min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms lets doubling and halving cancel: ratios 2 and 0.5 at match 0.5 give 1,
    // where a plain average gives 1.25.
    const float logScale =
        Mathf::LerpUnclamped(Mathf::Log(widthRatio, 2.0f), Mathf::Log(heightRatio, 2.0f), match_);
    return Mathf::Pow(2.0f, logScale);
}

void CanvasScaler::OnDisable() {
    Apply();
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->Refresh();
    }
}

}  // namespace engine
