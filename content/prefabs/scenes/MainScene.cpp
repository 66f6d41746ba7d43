#include "content/prefabs/scenes/MainScene.h"

#include "platform/engine/core/GameObject.h"
#include "util/time/NTimeManager.h"
#include "util/timers/TimersManager.h"

namespace content {

void BuildMainScene(engine::Scene /*scene*/) {
    engine::GameObject::Create("TimeManager").AddComponent<Quillmoss::TimeManager::NTimeManager>();
    // A root object: the timers' manager moves itself to the scene that survives scene loads.
    engine::GameObject::Create("TimersManager").AddComponent<Railwick::TimersManager>();
}

}  // namespace content
