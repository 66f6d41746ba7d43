/*
 * Gives the registry each scene's name, build index and builder function. The builders are passed,
 * not called, here; the splash takes index 0, before consent at 1 and main at 2.
 */
#include "content/prefabs/scenes/Scenes.h"

#include <string>

#include "content/prefabs/scenes/ConsentScene.h"
#include "content/prefabs/scenes/LoaderScene.h"
#include "content/prefabs/scenes/MainScene.h"
#include "platform/engine/scene/SceneRegistry.h"

namespace content {

void RegisterScenes(engine::SceneRegistry& registry) {
    registry.Register(std::string(kStartScene), 0, BuildLoaderScene);
    registry.Register(std::string(kConsentScene), kConsentSceneIndex, BuildConsentScene);
    registry.Register(std::string(kMainScene), kMainSceneIndex, BuildMainScene);
}

}  // namespace content
