#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/events/EventHandlers.h"

namespace engine {

class Graphic;

// The base of the controls: whether it takes input (its own flag and the canvas groups above it), and the
// state colour it tints its target graphic with: normal, pressed while the primary pointer holds it, or
// disabled while it does not take input. The tint multiplies the graphic's own colour.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor = Color::white;
        Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    [[nodiscard]] bool Interactable() const noexcept { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself, active and enabled, and allowed by every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Graphic* TargetGraphic() const noexcept { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] Transition GetTransition() const noexcept { return transition_; }
    void SetTransition(Transition transition);
    [[nodiscard]] const ColorBlock& Colors() const noexcept { return colors_; }
    void SetColors(const ColorBlock& colors);

    [[nodiscard]] SelectionState CurrentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows the canvas groups above, which may change without telling the control.
    void Update() override;

    [[nodiscard]] static bool IsPrimary(const PointerEventData& eventData);
    void RefreshTint();

private:
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    Transition transition_ = Transition::ColorTint;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
