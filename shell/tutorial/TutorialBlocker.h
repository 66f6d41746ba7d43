#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class HandPictureAreaController;

// Keeps the player's finger on the tutorial's path: a full-screen blocker that swallows every touch, and
// pointing hands, each animated, with a pointer at its fingertip. The three lists are parallel: index i of
// each belongs to hand i. On a screen-space overlay canvas world positions are screen pixels, so a step
// points at a control by its screen position.
class TutorialBlocker : public engine::Behaviour {
public:
    enum class AnimType : std::int32_t { up = 0, left = 1, right = 2, down = 3, drag = 4 };

    engine::Ref<engine::GameObject> blocker;
    std::vector<engine::Ref<engine::Animator>> animator;
    std::vector<engine::Ref<engine::GameObject>> hands;
    std::vector<engine::Ref<engine::GameObject>> pointers;
    bool isInteractable = false;

    [[nodiscard]] const engine::Ref<engine::GameObject>& Blocker() const noexcept { return blocker; }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Hands() const noexcept { return hands; }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Pointers() const noexcept {
        return pointers;
    }
    [[nodiscard]] bool IsInteractable() const noexcept { return isInteractable; }

    // Shows hand `id` alone with its fingertip on `position` and plays the gesture; lifts the blocker.
    // `time` has no effect. A hand the lists do not hold is logged and nothing changes.
    void MoveHand(int id, const engine::Vector3& position, float time, AnimType anim);
    // Hides every hand and blocks the screen.
    void DisableAllHands();
    void EnableBlocker();
    void DisableBlocker();

private:
    // The hand's picture controller; none for a hand without one.
    [[nodiscard]] HandPictureAreaController* PicturesOf(const engine::GameObject& hand) const;
    [[nodiscard]] bool HoldsHand(int id) const;
    void HideHand(engine::GameObject& hand) const;
};
