#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// The layout rectangle of a UI object, relative to its parent's rectangle: the anchors are fractions of
// the parent's size (equal anchors pin a point, different ones stretch), the pivot is the fraction of this
// rectangle that sits at the anchored position, and the size delta is how much larger than the span
// between the anchors this rectangle is.
//
// It rides beside the object's Transform, which still holds where the object is, turned and scaled; a
// UI object has both. Layout and drawing of it are still to come.
class RectTransform final : public Component {
public:
    [[nodiscard]] const Vector2& AnchorMin() const noexcept { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor) noexcept { anchorMin_ = anchor; }
    [[nodiscard]] const Vector2& AnchorMax() const noexcept { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor) noexcept { anchorMax_ = anchor; }
    [[nodiscard]] const Vector2& Pivot() const noexcept { return pivot_; }
    void SetPivot(const Vector2& pivot) noexcept { pivot_ = pivot; }
    [[nodiscard]] const Vector2& AnchoredPosition() const noexcept { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& position) noexcept { anchoredPosition_ = position; }
    [[nodiscard]] const Vector2& SizeDelta() const noexcept { return sizeDelta_; }
    void SetSizeDelta(const Vector2& sizeDelta) noexcept { sizeDelta_ = sizeDelta; }

private:
    // A new rectangle is 100 by 100, pinned at its parent's centre by its own.
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_ = Vector2::zero;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
