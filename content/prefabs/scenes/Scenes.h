#pragma once

#include <string_view>

namespace engine {
class SceneRegistry;
}

namespace content {

// The scene the game opens first: the splash, which loads the main scene behind it.
inline constexpr std::string_view kStartScene = "Loader";
// The main scene, build index 1.
inline constexpr std::string_view kMainScene = "Main";

// Registers every scene of the game with its build index.
void RegisterScenes(engine::SceneRegistry& registry);

}  // namespace content
