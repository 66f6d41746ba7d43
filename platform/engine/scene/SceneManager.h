#pragma once

#include <string>
#include <string_view>

#include "platform/engine/events/Event.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/LoadSceneMode.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneRegistry.h"

namespace engine {

class Component;
class GameObject;

// Game code's way to the running engine's scenes.
//
// A load asked for between frames happens at once: the scene is built, its Awake and OnEnable run,
// sceneLoaded is raised, and its Starts follow in the next frame. Asked for during a frame (or while a
// load is under way) it happens at the start of the next frame, before that frame's Starts.
// An unknown scene is reported with a logged error and nothing changes.
class SceneManager {
public:
    SceneManager() = delete;

    static void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Always completes on a later frame (see AsyncOperation); an unknown scene gives an empty operation.
    [[nodiscard]] static AsyncOperation LoadSceneAsync(std::string_view name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    [[nodiscard]] static AsyncOperation LoadSceneAsync(int buildIndex,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    // The last loaded scene can't be unloaded (logged; the operation is empty).
    static AsyncOperation UnloadSceneAsync(Scene scene);
    static AsyncOperation UnloadSceneAsync(std::string_view name);
    // Moves every root of `source` into `destination` and drops `source`; when it was the active scene,
    // `destination` becomes active.
    static void MergeScenes(Scene source, Scene destination);

    [[nodiscard]] static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes only (not the survive-scene-load scene); an invalid scene when there is none.
    [[nodiscard]] static Scene GetSceneByName(std::string_view name);
    [[nodiscard]] static Scene GetSceneByBuildIndex(int buildIndex);
    [[nodiscard]] static Scene GetSceneAt(int index);
    [[nodiscard]] static int SceneCount();

    // After a scene's Awake and OnEnable calls.
    [[nodiscard]] static Event<Scene, LoadSceneMode>& SceneLoaded();
    [[nodiscard]] static Event<Scene>& SceneUnloaded();
    // (previous, new)
    [[nodiscard]] static Event<Scene, Scene>& ActiveSceneChanged();
};

// Moves a root object (or a component's root object) into the scene that no Single load replaces.
// A child object is refused with a logged warning.
void DontDestroyOnLoad(GameObject& object);
void DontDestroyOnLoad(Component& component);

}  // namespace engine
