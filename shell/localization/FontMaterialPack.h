#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/json/MathJson.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/ScriptableObject.h"

// The looks of one font ("Relay Plain", "Relay Outline", …), authored beside the font as "MaterialPack".
// Every language's pack lists its looks in the same order, so a text's material index picks the same look
// whichever pack is in use.
class FontMaterialPack final : public engine::ScriptableObject {
public:
    // One look as authored: its name, the shader and the face colour.
    struct MaterialLook {
        std::string name;
        std::string shader{engine::Shader::kDefault};
        engine::Color color = engine::Color::white;

        ENGINE_JSON_FIELDS(MaterialLook, name, shader, color)
    };

    std::vector<std::shared_ptr<engine::Material>> materials;

    // The material at the index; an index outside the list gives the first (none for an empty pack).
    [[nodiscard]] std::shared_ptr<engine::Material> GetMaterial(std::int32_t index) const;
    // The index of the first material whose name contains the text, else 0.
    [[nodiscard]] std::int32_t GetMaterialIndex(std::string_view namePart) const;

    void OnAfterDeserialize();

    ENGINE_JSON_FIELDS(FontMaterialPack, (looks_, "materials"))

private:
    std::vector<MaterialLook> looks_;
};
