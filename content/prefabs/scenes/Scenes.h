#pragma once

#include <string_view>

namespace engine {
class SceneRegistry;
}

namespace content {

// The scene the game opens first: the splash, which loads the consent scene behind it while the consent
// prompts are not yet answered, and the main scene once they are.
inline constexpr std::string_view kStartScene = "Loader";
// The consent prompts; they open the main scene once answered.
inline constexpr std::string_view kConsentScene = "Consent";
inline constexpr int kConsentSceneIndex = 1;
// The main scene, under the name the consent scene opens.
inline constexpr std::string_view kMainScene = "NextScene";
inline constexpr int kMainSceneIndex = 2;

// Registers every scene of the game with its build index.
void RegisterScenes(engine::SceneRegistry& registry);

}  // namespace content
