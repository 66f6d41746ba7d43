#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Texture2D;

// Triangles over one texture (none: plain colour), three indices a triangle; the positions are 2D in a
// UI rectangle's space or 3D in the world.
template <class Position>
struct MeshData {
    struct Vertex {
        Position position;
        Vector2 uv;
        Color32 color;
    };

    std::shared_ptr<const Texture2D> texture;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
