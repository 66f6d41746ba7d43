/*
 * Passes game code's scene requests on to the current engine's SceneSystem and SceneRegistry,
 * keeping no state of its own. A load first turns its name or index into a registry entry; the
 * plain form then loads at once or queues, while the async form queues and hands back an
 * operation. Both forms stop when no entry was found, the error having been logged during the
 * lookup.
 */
#include "platform/engine/scene/SceneManager.h"

#include <fmt/format.h>

#include "platform/engine/app/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

std::shared_ptr<const SceneEntry> Entry(std::string_view name) {
    auto entry = Engine::Current().GetSceneRegistry().FindByName(name);
    if (!entry) {
        Debug::LogError(fmt::format("Scene '{}' couldn't be loaded: it is not registered", name));
    }
    return entry;
}

std::shared_ptr<const SceneEntry> Entry(int buildIndex) {
    auto entry = Engine::Current().GetSceneRegistry().FindByIndex(buildIndex);
    if (!entry) {
        Debug::LogError(
            fmt::format("Scene with build index {} couldn't be loaded: it is not registered", buildIndex));
    }
    return entry;
}

// The entry is held by shared_ptr throughout, so it stays alive even if its builder registers the
// same name again.
void Load(std::shared_ptr<const SceneEntry> entry, LoadSceneMode mode) {
    if (!entry) {
        return;
    }
    Engine& engine = Engine::Current();
    SceneSystem& scenes = engine.GetScenes();
    // Loading at once here would destroy and build objects in the middle of a frame, of another
    // load or of a construction scope. In those cases the load waits in the queue, with no
    // operation, so its activation can't be held back.
    if (engine.InFrame() || scenes.IsBusy() || engine.GetConstruction().depth > 0) {
        scenes.QueueLoad(std::move(entry), mode, nullptr);
    } else {
        scenes.LoadNow(*entry, mode);
    }
}

AsyncOperation LoadAsync(std::shared_ptr<const SceneEntry> entry, LoadSceneMode mode) {
    if (!entry) {
        return {};
    }
    auto operation = std::make_shared<AsyncOperation::State>();
    // The queue and the returned handle share this state: progress and done written by
    // RunPendingOperations show in the caller's copy, and allowSceneActivation set by the caller
    // is read there.
    Engine::Current().GetScenes().QueueLoad(std::move(entry), mode, operation);
    return AsyncOperation(std::move(operation));
}

}  // namespace

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    Engine::Current().GetSceneRegistry().Register(std::move(name), buildIndex, std::move(builder));
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Load(Entry(name), mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Load(Entry(buildIndex), mode);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return LoadAsync(Entry(name), mode);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadAsync(Entry(buildIndex), mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    return Engine::Current().GetScenes().QueueUnload(scene);
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    // A name that matches no loaded scene gives handle 0, which QueueUnload refuses with a logged
    // error and an empty operation.
    return UnloadSceneAsync(GetSceneByName(name));
}

void SceneManager::MergeScenes(Scene source, Scene destination) {
    Engine::Current().GetScenes().Merge(source, destination);
}

Scene SceneManager::GetActiveScene() {
    return Engine::Current().GetScenes().Active();
}

bool SceneManager::SetActiveScene(Scene scene) {
    return Engine::Current().GetScenes().SetActive(scene);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    return Engine::Current().GetScenes().ByName(name);
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    return Engine::Current().GetScenes().ByBuildIndex(buildIndex);
}

Scene SceneManager::GetSceneAt(int index) {
    // Checked before the cast: -1 would become a huge size_t, and the error logged by At would
    // show that number.
    if (index < 0) {
        Debug::LogError(fmt::format("There is no loaded scene at index {}", index));
        return {};
    }
    return Engine::Current().GetScenes().At(static_cast<std::size_t>(index));
}

int SceneManager::SceneCount() {
    return static_cast<int>(Engine::Current().GetScenes().LoadedCount());
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    return Engine::Current().GetScenes().sceneLoaded;
}

Event<Scene>& SceneManager::SceneUnloaded() {
    return Engine::Current().GetScenes().sceneUnloaded;
}

Event<Scene, Scene>& SceneManager::ActiveSceneChanged() {
    return Engine::Current().GetScenes().activeSceneChanged;
}

void DontDestroyOnLoad(GameObject& object) {
    Engine::Current().GetScenes().MoveToSurviveScene(object);
}

void DontDestroyOnLoad(Component& component) {
    DontDestroyOnLoad(component.GetGameObject());
}

}  // namespace engine
