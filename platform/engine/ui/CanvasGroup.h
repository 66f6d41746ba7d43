#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {

// Fades and switches a subtree of UI: its alpha multiplies into every graphic below it (and with the groups
// above, unless it ignores them); not interactable makes the controls below ignore input; not blocking
// raycasts lets the pointer pass through the graphics below.
class CanvasGroup final : public Behaviour {
public:
    [[nodiscard]] float Alpha() const noexcept { return alpha_; }
    void SetAlpha(float alpha) noexcept;
    [[nodiscard]] bool Interactable() const noexcept { return interactable_; }
    void SetInteractable(bool interactable) noexcept { interactable_ = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const noexcept { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) noexcept { blocksRaycasts_ = blocks; }
    [[nodiscard]] bool IgnoreParentGroups() const noexcept { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) noexcept { ignoreParentGroups_ = ignore; }

    // What the enabled groups at and above an object make of it.
    [[nodiscard]] static float EffectiveAlpha(const GameObject& object);
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
