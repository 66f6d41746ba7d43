/*
 * Lays out a UI text and turns its glyphs into meshes. Settings gathers the component's fields for
 * LayoutText, an effect on the same object may then move the placed glyphs, and AppendGlyphMeshes
 * sorts them by texture. Nothing is cached, so each call lays the text out afresh.
 */
#include "platform/engine/ui/Text.h"

#include <map>

#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextGlyphEffect.h"

namespace engine {

void AppendGlyphMeshes(const TextGeometry& geometry, std::vector<UiMesh>& meshes) {
    std::map<const Texture2D*, std::size_t> meshOfTexture;
    for (const PlacedGlyph& glyph : geometry.glyphs) {
        // Holds indices because growing the vector can move its meshes. With two meshes already
        // present, glyphs on textures A, B, A go to indices 2, 3, 2.
        const auto [found, added] = meshOfTexture.try_emplace(glyph.texture.get(), meshes.size());
        if (added) {
            meshes.emplace_back().texture = glyph.texture;
        }
        meshes[found->second].AddQuad(glyph.rect, glyph.uv, glyph.color);
    }
}

const TextGlyphEffect* Text::Effect() const {
    return GetComponent<TextGlyphEffect>();
}

TextLayoutSettings Text::Settings(const TextGlyphEffect* effect) const {
    TextLayoutSettings settings;
    settings.font = Font();
    settings.style.color = GetColor();
    settings.style.size = FontSize();
    settings.alignment = Alignment();
    settings.wrap = wrap_;
    settings.richText = richText_;
    // A mirrored text has a negative scale, so -2 must count as 2.
    settings.pixelScale = Mathf::Abs(GetTransform().LossyScale().y);
    settings.sprites = sprites_;
    if (effect != nullptr) {
        settings.ownTags = effect->EffectTags();
    }
    return settings;
}

TextGeometry Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    const TextGlyphEffect* effect = Effect();
    TextGeometry geometry =
        LayoutText(GetText(), rect != nullptr ? rect->GetRect() : Rect::zero, Settings(effect));
    if (effect != nullptr) {
        effect->MoveGlyphs(geometry.glyphs);
    }
    return geometry;
}

Vector2 Text::PreferredSize() const {
    TextLayoutSettings settings = Settings(Effect());
    // The zero rectangle would otherwise break lines at no width at all.
    settings.wrap = false;
    const TextGeometry geometry = LayoutText(GetText(), Rect::zero, settings);
    return {geometry.width, geometry.height};
}

void Text::BuildMesh(UiMesh& mesh) const {
    std::vector<UiMesh> meshes;
    BuildMeshes(meshes);
    // Takes only the first texture's mesh; with no glyphs, the caller's mesh stays untouched.
    if (!meshes.empty()) {
        mesh = std::move(meshes.front());
    }
}

void Text::BuildMeshes(std::vector<UiMesh>& meshes) const {
    AppendGlyphMeshes(Layout(), meshes);
}

}  // namespace engine
