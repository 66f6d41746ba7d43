#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/events/RaycastResult.h"

namespace engine {

// On a camera: lets the pointer touch the enabled 2D colliders that camera sees (their object's layer in
// its culling mask, between its clip planes, the point inside its viewport). The line through the screen
// point meets each collider's plane; the hits come front to back: the higher sorting layer and order of
// the object's sprite renderer first, then the nearer.
class Physics2DRaycaster final : public Behaviour {
public:
    // Appends the hits to `results`.
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;

    // The enabled raycasters of the run, the highest camera depth first.
    [[nodiscard]] static std::vector<Physics2DRaycaster*> Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
