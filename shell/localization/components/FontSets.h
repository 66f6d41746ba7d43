#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class FontAsset;
class Material;
}  // namespace engine

class FontMaterialPack;

namespace Lexmere {

// A font and the pack of its looks, as the localization layer holds them for the selected language and
// for the fallback language. Either may be missing (no settings, an asset that did not load).
struct FontSet {
    const engine::FontAsset* font = nullptr;
    const FontMaterialPack* materials = nullptr;

    [[nodiscard]] static FontSet Current();
    [[nodiscard]] static FontSet Fallback();
    // The fallback set for a text that came from the fallback language, else the current one.
    [[nodiscard]] static FontSet For(bool fallbackText) { return fallbackText ? Fallback() : Current(); }

    // The pack's look at the index (the first for an index outside it); none without a pack.
    [[nodiscard]] std::shared_ptr<engine::Material> Material(std::int32_t materialId) const;
};

// Refreshes the text's font asset and gives it the set's font and the look at `materialId`; what the set
// lacks is left as it was.
void ApplyFontSet(engine::Text& text, const FontSet& set, std::int32_t materialId);
void ApplyFontSet(engine::TextMesh& text, const FontSet& set, std::int32_t materialId);

}  // namespace Lexmere
