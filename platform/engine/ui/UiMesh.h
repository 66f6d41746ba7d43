#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/MeshData.h"

namespace engine {

class Texture2D;

// A graphic's triangles in its own rectangle's local space, before the canvas places them on screen.
struct UiMesh : MeshData<Vector2> {
    // Two triangles over `rect` showing `uv` of the texture.
    void AddQuad(const Rect& rect, const Rect& uv, const Color32& color);
    // A triangle fan with its centre first.
    void AddFan(const std::vector<Vertex>& centreThenRim);
};

}  // namespace engine
