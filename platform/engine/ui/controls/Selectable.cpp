/*
 * Turns the control's flags into one state colour and pushes it to the target graphic. Setters and
 * pointer handlers store their change first and then call RefreshTint, which works the state out
 * afresh through CurrentSelectionState and IsInteractable. Besides the flags, nothing about the
 * state is cached, so the per-frame refresh is enough to pick up outside changes.
 */
#include "platform/engine/ui/controls/Selectable.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned before Awake is kept; otherwise one on the same object is used, if there
    // is one.
    if (targetGraphic_.Get() == nullptr) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    // A disabled component gets no pointer-up event, so a press left standing here would still
    // show after enabling it again.
    pressed_ = false;
    if (Graphic* graphic = targetGraphic_.Get(); graphic != nullptr && transition_ == Transition::ColorTint) {
        // White is the neutral factor for the tint, so the graphic goes back to its own colour.
        graphic->SetStateTint(Color::white);
    }
}

void Selectable::Update() {
    RefreshTint();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        // Drops a held press, so turning interaction back on before the release shows the normal
        // colour.
        pressed_ = false;
    }
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Once replaced, the old graphic is no longer refreshed and would keep its last tint.
    if (Graphic* old = targetGraphic_.Get(); old != nullptr && old != graphic) {
        old->SetStateTint(Color::white);
    }
    targetGraphic_ = graphic;
    RefreshTint();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    // RefreshTint does nothing for None, so the tint already applied has to be cleared here.
    if (Graphic* graphic = targetGraphic_.Get(); graphic != nullptr && transition == Transition::None) {
        graphic->SetStateTint(Color::white);
    }
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshTint();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // Disabled wins over a press. When a canvas group blocks the control the pressed flag
    // survives, so the pressed colour returns if the group allows input again before the release.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

bool Selectable::IsPrimary(const PointerEventData& eventData) {
    return eventData.button == PointerEventData::InputButton::Left;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (IsPrimary(eventData) && IsInteractable()) {
        pressed_ = true;
        RefreshTint();
    }
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Interactability is not checked, so a control blocked during the press still lets go of it.
    if (IsPrimary(eventData)) {
        pressed_ = false;
        RefreshTint();
    }
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr || transition_ != Transition::ColorTint) {
        return;
    }
    Color tint = colors_.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    graphic->SetStateTint(tint * colors_.colorMultiplier);
}

}  // namespace engine
