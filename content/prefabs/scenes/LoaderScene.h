#pragma once

#include "platform/engine/scene/Scene.h"

namespace content {

// The scene the game opens first: the game's splash over the loading of the main scene.
void BuildLoaderScene(engine::Scene scene);

}  // namespace content
