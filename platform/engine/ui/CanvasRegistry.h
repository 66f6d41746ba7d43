#pragma once

#include <vector>

namespace engine {

class Canvas;

// The enabled canvases of the run, in the order they were enabled.
class CanvasRegistry {
public:
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    [[nodiscard]] static std::vector<Canvas*> Enabled();
    // Lays every screen-space canvas over the screen again.
    static void RefreshAll();
};

}  // namespace engine
