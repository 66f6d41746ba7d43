/*
 * Turns the localization object's fonts and material packs into font sets and puts them on UI and
 * world texts. Both ApplyFontSet overloads go through ApplyFont first and ask the set for its
 * material afterwards, so the font is in place before the look. Without a localization object the
 * set is empty, and applying it does no more than refresh the text.
 */
#include "shell/localization/components/FontSets.h"

#include "platform/engine/text/FontAsset.h"
#include "shell/localization/Localization.h"

namespace Lexmere {
namespace {

void ApplyFont(engine::TextFields& text, const FontSet& set) {
    text.Refresh();
    if (set.font != nullptr) {
        text.SetFont(set.font->Name());
    }
}

}  // namespace

FontSet FontSet::Current() {
    const Localization* localization = Localization::Instance();
    if (localization == nullptr) {
        return {};
    }
    // The set holds plain pointers and keeps nothing alive, so the callers build one for each use
    // instead of storing it.
    return {localization->CurrentTMPFont.Get(), localization->CurrentFontMaterial.Get()};
}

FontSet FontSet::Fallback() {
    const Localization* localization = Localization::Instance();
    if (localization == nullptr) {
        return {};
    }
    return {localization->FallbackTMPFont.Get(), localization->FallbackFontMaterial.Get()};
}

std::shared_ptr<engine::Material> FontSet::Material(std::int32_t materialId) const {
    return materials != nullptr ? materials->GetMaterial(materialId) : nullptr;
}

void ApplyFontSet(engine::Text& text, const FontSet& set, std::int32_t materialId) {
    ApplyFont(text, set);
    if (auto material = set.Material(materialId)) {
        text.SetMaterial(std::move(material));
    }
}

void ApplyFontSet(engine::TextMesh& text, const FontSet& set, std::int32_t materialId) {
    ApplyFont(text, set);
    if (auto material = set.Material(materialId)) {
        text.SetSharedMaterial(std::move(material));
    }
}

}  // namespace Lexmere
