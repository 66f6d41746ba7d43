/*
 * Builds one material per authored look once the pack is deserialized, then serves them by index
 * or by part of a name. Both lookups fall back to index 0, so a bad index or unknown name shows
 * the first look.
 */
#include "shell/localization/FontMaterialPack.h"

#include <cstddef>

std::shared_ptr<engine::Material> FontMaterialPack::GetMaterial(std::int32_t index) const {
    if (materials.empty()) {
        return nullptr;
    }
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < materials.size();
    return materials[inside ? static_cast<std::size_t>(index) : 0];
}

std::int32_t FontMaterialPack::GetMaterialIndex(std::string_view namePart) const {
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (materials[i] != nullptr && materials[i]->Name().find(namePart) != std::string::npos) {
            return static_cast<std::int32_t>(i);
        }
    }
    return 0;
}

void FontMaterialPack::OnAfterDeserialize() {
    // Clearing first keeps a second deserialization from appending duplicates and shifting the
    // indices.
    materials.clear();
    materials.reserve(looks_.size());
    for (const MaterialLook& look : looks_) {
        auto material = std::make_shared<engine::Material>(look.shader, look.name);
        material->SetColor("_Color", look.color);
        materials.push_back(std::move(material));
    }
}
