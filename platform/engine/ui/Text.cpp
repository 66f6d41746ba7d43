#include "platform/engine/ui/Text.h"

#include <map>

#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

void AppendGlyphMeshes(const TextGeometry& geometry, std::vector<UiMesh>& meshes) {
    std::map<const Texture2D*, std::size_t> meshOfTexture;
    for (const PlacedGlyph& glyph : geometry.glyphs) {
        const auto [found, added] = meshOfTexture.try_emplace(glyph.texture.get(), meshes.size());
        if (added) {
            meshes.emplace_back().texture = glyph.texture;
        }
        meshes[found->second].AddQuad(glyph.rect, glyph.uv, glyph.color);
    }
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings settings;
    settings.font = Font();
    settings.style.color = GetColor();
    settings.style.size = FontSize();
    settings.alignment = Alignment();
    settings.wrap = wrap_;
    settings.richText = richText_;
    settings.pixelScale = Mathf::Abs(GetTransform().LossyScale().y);
    settings.sprites = sprites_;
    return settings;
}

TextGeometry Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    return LayoutText(GetText(), rect != nullptr ? rect->GetRect() : Rect::zero, Settings());
}

Vector2 Text::PreferredSize() const {
    TextLayoutSettings settings = Settings();
    settings.wrap = false;
    const TextGeometry geometry = LayoutText(GetText(), Rect::zero, settings);
    return {geometry.width, geometry.height};
}

void Text::BuildMesh(UiMesh& mesh) const {
    std::vector<UiMesh> meshes;
    BuildMeshes(meshes);
    if (!meshes.empty()) {
        mesh = std::move(meshes.front());
    }
}

void Text::BuildMeshes(std::vector<UiMesh>& meshes) const {
    AppendGlyphMeshes(Layout(), meshes);
}

}  // namespace engine
