/*
 * Lays out a text in local units and moves the resulting glyph meshes into the world. BuildMeshes
 * does the work and appends one world mesh for each flat mesh of the layout; BuildMesh runs it and
 * keeps the first.
 */
#include "platform/engine/render/TextMesh.h"

#include "platform/engine/render/WorldMatrix.h"
#include "platform/engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kUnitsPerFontSize = 0.1f;
constexpr float kPixelsPerUnit = 100.0f;

}  // namespace

void TextMesh::BuildMesh(WorldMesh& mesh) const {
    std::vector<WorldMesh> meshes;
    BuildMeshes(meshes);
    // A text that yields no meshes leaves the caller's mesh as it was.
    if (!meshes.empty()) {
        mesh = std::move(meshes.front());
    }
}

void TextMesh::BuildMeshes(std::vector<WorldMesh>& meshes) const {
    TextLayoutSettings settings;
    settings.font = Font();
    settings.style.color = color_;
    settings.style.size = FontSize() * kUnitsPerFontSize;
    settings.alignment = Alignment();
    settings.pixelScale = kPixelsPerUnit;
    // Starting at minus half the size centres the box on the local origin: 20 by 5 gives (-10,
    // -2.5, 20, 5).
    const TextGeometry geometry =
        LayoutText(GetText(), {-box_.x / 2.0f, -box_.y / 2.0f, box_.x, box_.y}, settings);
    std::vector<UiMesh> flat;
    AppendGlyphMeshes(geometry, flat);
    const Matrix4x4 toWorld = LocalToWorld(GetTransform());
    for (const UiMesh& source : flat) {
        // This reference holds only until the next emplace_back, which may move the list.
        WorldMesh& mesh = meshes.emplace_back();
        mesh.texture = source.texture;
        mesh.indices = source.indices;
        for (const UiMesh::Vertex& vertex : source.vertices) {
            mesh.vertices.push_back({toWorld.MultiplyPoint3x4({vertex.position.x, vertex.position.y, 0.0f}),
                                     vertex.uv, vertex.color});
        }
    }
}

}  // namespace engine
