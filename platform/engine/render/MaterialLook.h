#pragma once

#include "platform/engine/render/DrawList.h"

namespace engine {

class Material;

// What a material's shader does to an item, worked out on the engine's side so that the front end only
// ever draws textured triangles. The default shaders leave the item as it is; "Transition" replaces its
// picture by the cover: opaque "_Color" (black unless "_UseColor") where "_TranTex" is below "_Threshold"
// ("_Negative" turns the texture over), clear elsewhere. Without a transition texture the cover is even.
void ApplyMaterialLook(const Material& material, DrawItem& item);

}  // namespace engine
