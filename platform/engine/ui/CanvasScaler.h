#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// Sets its canvas's scale factor so that layout authored for a reference resolution (a portrait phone of
// 1080 by 1920) fills the screen. With ScaleWithScreenSize and MatchWidthOrHeight the scale blends the
// width's and the height's ratios on a logarithmic scale (0 follows the width, 1 the height); Expand
// takes the smaller ratio, so the whole reference area stays on screen, and Shrink the larger.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    [[nodiscard]] ScaleMode UiScaleMode() const noexcept { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    [[nodiscard]] const Vector2& ReferenceResolution() const noexcept { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& resolution);
    [[nodiscard]] ScreenMatchMode GetScreenMatchMode() const noexcept { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    [[nodiscard]] float MatchWidthOrHeight() const noexcept { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The scale of ConstantPixelSize.
    [[nodiscard]] float ScaleFactor() const noexcept { return constantScale_; }
    void SetScaleFactor(float scale);

    // The scale for a screen of this size.
    [[nodiscard]] float ScaleFor(float screenWidth, float screenHeight) const;
    // Lays its canvas out again with the scale for the current screen.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

}  // namespace engine
