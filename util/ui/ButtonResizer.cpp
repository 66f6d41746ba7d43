#include "util/ui/ButtonResizer.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/sys/Format.h"

namespace Tessel_Framework {

namespace {

// The area exceeds the button by half its scaled size delta on each axis, a quarter on each side.
constexpr float kGrowthFactor = 0.5f;

}  // namespace

void ButtonResizer::Awake() {
    if (!rectTransform_) {
        rectTransform_ = GetComponent<engine::RectTransform>();
    }
    if (!rectTransform_) {
        engine::Debug::LogError(sys::Format(
            "ButtonResizer on {0}: the button has no RectTransform, so its touch area is left as it is",
            Name()));
        return;
    }

    engine::GameObject& resized = engine::GameObject::Create(kResizedButtonName, &GetTransform());
    // A raycast that picks layers still sees the area as part of the button.
    resized.SetLayer(GetGameObject().Layer());

    auto& area = resized.AddComponent<engine::RectTransform>();
    area.SetAnchorMin(engine::Vector2::zero);
    area.SetAnchorMax(engine::Vector2::one);
    area.SetPivot({0.5f, 0.5f});
    area.SetAnchoredPosition(engine::Vector2::zero);
    area.SetSizeDelta(rectTransform_->SizeDelta() * scaleMutiplier_ * kGrowthFactor);

    auto& image = resized.AddComponent<engine::Image>();
    engine::Color invisible = image.GetColor();
    invisible.a = 0.0f;
    image.SetColor(invisible);
}

}  // namespace Tessel_Framework
