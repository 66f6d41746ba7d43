/*
 * Loads the transition material through the engine's resources and logs a failed load under the
 * caller's name, still returning the empty pointer so that callers must test it.
 */
#include "shell/transitions/FadeMaterialResource.h"

#include <string>

#include "platform/engine/log/Debug.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/Resources.h"

namespace Quillmoss::CentrilizedManager {

std::shared_ptr<engine::Material> LoadFadeMaterial(std::string_view user) {
    auto material = engine::Resources::LoadMaterial(kFadeMaterialPath);
    if (!material) {
        engine::Debug::LogError(std::string(user) + ": no material at \"" + std::string(kFadeMaterialPath) +
                                "\"; transitions run without drawing anything");
    }
    return material;
}

}  // namespace Quillmoss::CentrilizedManager
