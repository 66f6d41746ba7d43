#include "content/prefabs/scenes/MainScene.h"

#include "platform/engine/core/GameObject.h"
#include "state/save/SaveManagerInitializator.h"
#include "util/time/NTimeManager.h"
#include "util/timers/TimersManager.h"

namespace content {

void BuildMainScene(engine::Scene /*scene*/) {
    // Starts the variable store during the scene's creation step, before anything reads it.
    engine::GameObject::Create("SaveManagerInitializator").AddComponent<SaveManagerInitializator>();
    engine::GameObject::Create("TimeManager").AddComponent<Quillmoss::TimeManager::NTimeManager>();
    // A root object: the timers' manager moves itself to the scene that survives scene loads.
    engine::GameObject::Create("TimersManager").AddComponent<Railwick::TimersManager>();
}

}  // namespace content
