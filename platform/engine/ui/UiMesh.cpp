/*
 * Appends quads and fans to a mesh, offsetting new indices by the vertices already there.
 */
#include "platform/engine/ui/UiMesh.h"

namespace engine {

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, const Color32& color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{rect.XMin(), rect.YMin()}, {uv.XMin(), uv.YMin()}, color});
    vertices.push_back({{rect.XMin(), rect.YMax()}, {uv.XMin(), uv.YMax()}, color});
    vertices.push_back({{rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color});
    vertices.push_back({{rect.XMax(), rect.YMin()}, {uv.XMax(), uv.YMin()}, color});
    // With four vertices already stored, this adds 4, 5, 6 and 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::AddFan(const std::vector<Vertex>& centreThenRim) {
    if (centreThenRim.size() < 3) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), centreThenRim.begin(), centreThenRim.end());
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4; a closed rim must repeat its first point
    // at the end.
    for (std::uint32_t i = 1; i + 1 < centreThenRim.size(); ++i) {
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    }
}

}  // namespace engine
