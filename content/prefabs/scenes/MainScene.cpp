#include "content/prefabs/scenes/MainScene.h"

namespace content {

void BuildMainScene(engine::Scene /*scene*/) {}

}  // namespace content
