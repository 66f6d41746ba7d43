#pragma once

#include "platform/engine/render/DrawList.h"

namespace engine {

class Canvas;
class Camera;

// Builds the frame's draw list from the scenes as they stand: cameras by depth (clear, world renderers
// in sorting order, the canvases they see, post-render hooks), then overlay canvases by sort order.
void BuildDrawList(DrawList& list);

// The run's draw list: the engine rebuilds it in every frame's render step, before the front end's
// render hooks run; the front end draws it and tests inspect it.
class FrameDrawList {
public:
    FrameDrawList() = delete;
    // The list of the last frame; empty before the first.
    [[nodiscard]] static const DrawList& Last();
    // Rebuilds it now (the engine's render step does this).
    static const DrawList& Rebuild();
};

}  // namespace engine
