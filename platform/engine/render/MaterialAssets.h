#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material;

// The materials loaded by resource path in this run: "<path>.mat.json" names the shader and the values
// of its properties,
//
//     {"shader": "Transition",
//      "floats": {"_FadeBorder": 0.05},
//      "colors": {"_Color": [0.1, 0.1, 0.2, 1]},
//      "textures": {"_TranTex": {"texture": "FadeMaterial/Wipe", "scale": [1, 1], "offset": [0, 0]}}}
//
// The same path gives the same material for the run, so what one user writes to it the others see.
// Resources::LoadMaterial reaches it.
class MaterialAssets {
public:
    // None, quietly, when there is no file; none with a logged error naming the file when it does not read.
    [[nodiscard]] std::shared_ptr<Material> At(std::string_view path);
    // Frees the materials that only this cache holds; returns how many went.
    std::size_t UnloadUnused();

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace engine
