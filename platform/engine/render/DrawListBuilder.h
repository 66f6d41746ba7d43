#pragma once

#include "platform/engine/render/DrawList.h"

namespace engine {

class Canvas;
class Camera;

// Builds the frame's draw list from the scenes as they stand: cameras by depth (clear, world renderers
// in sorting order, the canvases they see, post-render hooks), then overlay canvases by sort order.
// Cameras with a target texture are left out.
void BuildDrawList(DrawList& list);
// What a camera with a target texture draws, laid out on the screen: the front end paints it and keeps
// the camera's pixel rectangle as the texture's picture.
void BuildTargetDrawList(const Camera& camera, DrawList& list);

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
