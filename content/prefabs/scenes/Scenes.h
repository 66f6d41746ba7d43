#pragma once

#include <string_view>

namespace engine {
class SceneRegistry;
}

namespace content {

// The scene the game opens first.
inline constexpr std::string_view kStartScene = "Main";

// Registers every scene of the game with its build index.
void RegisterScenes(engine::SceneRegistry& registry);

}  // namespace content
