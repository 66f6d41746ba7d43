/*
 * Starts the variable store in Awake and destroys its own game object later, in Start.
 */
#include "state/save/SaveManagerInitializator.h"

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "state/save/SaveManager.h"

void SaveManagerInitializator::Awake() {
    Quillmoss::VoveVuzuruzad::SaveManager::Initialize();
}

void SaveManagerInitializator::Start() {
    engine::Destroy(GetGameObject());
}
