#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tessel_Framework {

// Widens a button's touch area: at creation it lays an invisible child, "ResizedButton", over the button,
// stretched to its rectangle and larger by half the button's size delta times the multiplier on each
// axis. The child's transparent image takes the touches, which then reach the button as its parent.
//
// The multiplier and the rectangle are authored; a rectangle left unset is the one on the same object.
// Set them before the button is created (in its builder, or through the constructor): the child is sized
// once, at creation.
class ButtonResizer final : public engine::Behaviour {
public:
    static constexpr const char* kResizedButtonName = "ResizedButton";

    explicit ButtonResizer(float scaleMutiplier = 0.0f, engine::Ref<engine::RectTransform> rectTransform = {})
        : scaleMutiplier_(scaleMutiplier), rectTransform_(rectTransform) {}

    [[nodiscard]] float ScaleMutiplier() const noexcept { return scaleMutiplier_; }
    void SetScaleMutiplier(float scaleMutiplier) noexcept { scaleMutiplier_ = scaleMutiplier; }
    [[nodiscard]] engine::RectTransform* GetRectTransform() const noexcept { return rectTransform_.Get(); }
    void SetRectTransform(engine::Ref<engine::RectTransform> rectTransform) noexcept {
        rectTransform_ = rectTransform;
    }

protected:
    void Awake() override;

private:
    float scaleMutiplier_;
    engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace Tessel_Framework
