#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Texture2D;

// A graphic's triangles in its own rectangle's local space, before the canvas places them on screen.
struct UiMesh {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color32 color;
    };

    std::shared_ptr<const Texture2D> texture;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Two triangles over `rect` showing `uv` of the texture.
    void AddQuad(const Rect& rect, const Rect& uv, const Color32& color);
    // A triangle fan with its centre first.
    void AddFan(const std::vector<Vertex>& centreThenRim);
};

}  // namespace engine
