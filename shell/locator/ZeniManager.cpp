/*
 * Finds the host for the run and, in Awake, fills the list that GetManager searches. Until Awake
 * has run that list is empty, so GetManager yields null even when the host is found.
 */
#include "shell/locator/ZeniManager.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scene/SceneManager.h"
#include "shell/popups/DefaultText.h"

namespace Quillmoss::CentrilizedManager {

namespace {

struct HostRunState {
    engine::Ref<ZeniManager> instance;
};

}  // namespace

ZeniManager* ZeniManager::instance() {
    HostRunState& state = engine::PerRun<HostRunState>();
    if (state.instance == nullptr) {
        state.instance = engine::FindObjectOfType<ZeniManager>();
    }
    return state.instance.Get();
}

void ZeniManager::Awake() {
    for (ZeniToolManager* manager : engine::FindObjectsOfType<ZeniToolManager>()) {
        engine::Debug::Log(DefaultText(*manager, manager->FullTypeName()));
        _managers.emplace_back(manager);
    }
    // A separate pass, so that the list is complete before the first Init and a manager can look
    // up others that come later in it.
    for (const auto& manager : _managers) {
        if (manager != nullptr) {
            manager->Init();
        }
    }
    engine::DontDestroyOnLoad(*this);
}

}  // namespace Quillmoss::CentrilizedManager
