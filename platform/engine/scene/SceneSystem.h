#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/events/Event.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/LoadSceneMode.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneData.h"
#include "platform/engine/scene/SceneRegistry.h"

namespace engine {

class FrameClock;
class GameObject;

// The loaded scenes and their changes: loads (now, or queued for the next frame's scene step),
// unloads, merges and the survive-scene-load scene. Owned by the engine; main thread only.
class SceneSystem {
public:
    explicit SceneSystem(const FrameClock& clock);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // Where a new root object goes: the scene being built, else the active scene.
    [[nodiscard]] SceneData& CreationTarget();
    // The loaded scenes in load order, then the survive-scene-load scene if it exists.
    [[nodiscard]] std::vector<SceneData*> ScenesInSearchOrder() const;
    [[nodiscard]] SceneData* Find(Scene scene) const;
    // True while a load, unload or merge runs: a load asked for meanwhile waits for the next frame.
    [[nodiscard]] bool IsBusy() const noexcept { return busy_ > 0; }

    Scene LoadNow(const SceneEntry& entry, LoadSceneMode mode);
    // Done in the scene step of a later frame. A null operation state makes a plain (unobserved) load.
    void QueueLoad(std::shared_ptr<const SceneEntry> entry, LoadSceneMode mode,
                   std::shared_ptr<AsyncOperation::State> operation);
    [[nodiscard]] AsyncOperation QueueUnload(Scene scene);
    // The frame's scene step: advances the queued operations in order; a load whose activation is held
    // holds the ones behind it.
    void RunPendingOperations();

    bool Merge(Scene source, Scene destination);
    void MoveToSurviveScene(GameObject& object);
    [[nodiscard]] Scene Active() const;
    bool SetActive(Scene scene);
    [[nodiscard]] std::size_t LoadedCount() const noexcept { return loaded_.size(); }
    [[nodiscard]] Scene At(std::size_t index) const;
    [[nodiscard]] Scene ByName(std::string_view name) const;
    [[nodiscard]] Scene ByBuildIndex(int buildIndex) const;

    // Destroys every object of every scene, with their OnDisable and OnDestroy (the engine's teardown).
    void DestroyAll();

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

private:
    struct PendingOperation {
        std::shared_ptr<const SceneEntry> entry;
        LoadSceneMode mode = LoadSceneMode::Single;
        int unloadHandle = 0;
        std::shared_ptr<AsyncOperation::State> operation;
        std::int32_t queuedInFrame = 0;
    };

    SceneData& AddScene(std::string name, int buildIndex);
    SceneData& SurviveScene();
    void DestroyContents(SceneData& scene);
    void Unload(SceneData& scene);
    void RemoveLoaded(const SceneData& scene);
    void ChangeActive(SceneData* scene);

    const FrameClock& clock_;
    std::vector<std::unique_ptr<SceneData>> loaded_;
    std::unique_ptr<SceneData> survive_;
    SceneData* active_ = nullptr;
    SceneData* building_ = nullptr;
    std::deque<PendingOperation> pending_;
    int lastHandle_ = 0;
    int busy_ = 0;
};

}  // namespace engine
