#pragma once

#include "platform/engine/scene/Scene.h"

namespace content {

// The game's main scene: the frameworks' scene components and, later, the game's own.
void BuildMainScene(engine::Scene scene);

}  // namespace content
