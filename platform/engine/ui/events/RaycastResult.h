#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// One target under a screen point, as a raycaster reports it. Results come front to back.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // From the camera that sees the target (0 for an overlay canvas).
    float distance = 0.0f;
    Vector3 worldPosition;
    Vector2 screenPosition;
    // Where the target draws among its canvas's graphics (later is in front); -1 for scene targets.
    int depth = -1;
    // The result's place in the merged list.
    int index = 0;

    [[nodiscard]] bool IsValid() const noexcept { return gameObject.Get() != nullptr; }
    [[nodiscard]] GameObject* Object() const noexcept { return gameObject.Get(); }
};

}  // namespace engine
