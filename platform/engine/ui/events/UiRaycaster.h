#pragma once

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/events/RaycastResult.h"

namespace engine {

// Finds the UI graphics under a screen point, front to back: every canvas that draws on its own, those
// drawn last first (overlay canvases above camera and world ones; then the higher camera depth, the higher
// sort order, the later enabled), and inside a canvas the graphics drawn later first. A graphic is a
// target while it is enabled and a raycast target, under active objects, and the point is inside its
// rectangle and every mask above it, with no canvas group above it that lets raycasts through.
class UiRaycaster {
public:
    UiRaycaster() = delete;

    // Appends the targets to `results`.
    static void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine
