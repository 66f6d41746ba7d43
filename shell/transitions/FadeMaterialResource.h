#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Material;
}

namespace Quillmoss::CentrilizedManager {

inline constexpr std::string_view kFadeMaterialPath = "FadeMaterial/TransitionShaderWithTexture";

// The shared transition material; none, with a logged error naming the user, when the content lacks it.
[[nodiscard]] std::shared_ptr<engine::Material> LoadFadeMaterial(std::string_view user);

}  // namespace Quillmoss::CentrilizedManager
