/*
 * Owns the loaded scenes and the survive scene, and carries out loads, unloads, merges and changes
 * of the active scene. Requests that can't run at once wait in pending_, which
 * RunPendingOperations works through in order, from the frame after they were queued. LoadNow and
 * Unload empty a scene before they remove it and raise the scene events through InvokeGuarded.
 * Builders and handlers run their own code along the way, so busy_ is raised for the duration.
 */
#include "platform/engine/scene/SceneSystem.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/ScopedAssignment.h"
#include "platform/engine/events/InvokeGuarded.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/time/FrameClock.h"

namespace engine {
namespace {

// OnDestroy calls that keep making new roots in the scene being emptied get this many chances.
constexpr int kMaxDestroyRounds = 8;
// A load's progress once the scene is ready to be built (and where a held load waits).
constexpr float kReadyProgress = 0.9f;
constexpr std::string_view kSceneHandlers = "A scene event handler";

Scene HandleOf(const SceneData* scene) {
    return scene ? Scene(scene->Handle()) : Scene();
}

}  // namespace

SceneSystem::SceneSystem(const FrameClock& clock) : clock_(clock) {
    active_ = &AddScene("Untitled", -1);
}

SceneSystem::~SceneSystem() = default;

SceneData& SceneSystem::CreationTarget() {
    // The scene being built comes first, so a builder's objects land in it even when an Additive
    // load left another scene active. active_ is null while a Single load removes the old scenes;
    // the first loaded scene then stands in, or the survive scene when there is none.
    if (building_ != nullptr) {
        return *building_;
    }
    if (active_ != nullptr) {
        return *active_;
    }
    return loaded_.empty() ? SurviveScene() : *loaded_.front();
}

std::vector<SceneData*> SceneSystem::ScenesInSearchOrder() const {
    std::vector<SceneData*> scenes;
    scenes.reserve(loaded_.size() + 1);
    for (const auto& scene : loaded_) {
        scenes.push_back(scene.get());
    }
    if (survive_) {
        scenes.push_back(survive_.get());
    }
    return scenes;
}

SceneData* SceneSystem::Find(Scene scene) const {
    if (scene.Handle() == 0) {
        return nullptr;
    }
    if (survive_ && survive_->Handle() == scene.Handle()) {
        return survive_.get();
    }
    const auto found = std::find_if(loaded_.begin(), loaded_.end(),
                                    [&scene](const auto& data) { return data->Handle() == scene.Handle(); });
    return found == loaded_.end() ? nullptr : found->get();
}

Scene SceneSystem::LoadNow(const SceneEntry& entry, LoadSceneMode mode) {
    // A count, not a flag: a merge made by a builder takes it from 1 to 2 and back to 1, so the
    // load still counts as under way.
    const ScopedAssignment busy(busy_, busy_ + 1);
    const Scene previousActive = HandleOf(active_);
    if (mode == LoadSceneMode::Single) {
        std::vector<SceneData*> replaced;
        for (const auto& scene : loaded_) {
            replaced.push_back(scene.get());
        }
        for (SceneData* scene : replaced) {
            DestroyContents(*scene);
        }
        // Cleared first so that RemoveLoaded doesn't make each remaining old scene active in turn.
        // With A (active) and B loaded, a Single load of C raises sceneUnloaded for A and B, then
        // one activeSceneChanged from A to C, then sceneLoaded for C.
        active_ = nullptr;
        for (SceneData* scene : replaced) {
            const Scene gone = HandleOf(scene);
            RemoveLoaded(*scene);
            InvokeGuarded(sceneUnloaded, kSceneHandlers, gone);
        }
    }
    SceneData& scene = AddScene(entry.name, entry.buildIndex);
    const Scene loaded = HandleOf(&scene);
    if (mode == LoadSceneMode::Single || active_ == nullptr) {
        active_ = &scene;
        InvokeGuarded(activeSceneChanged, kSceneHandlers, previousActive, loaded);
    }
    {
        // Declared before the assignment to building_, so it ends after it, when building_ has its
        // old value back.
        const ConstructionScope construction;
        // The scene new roots go to while the builder runs; restored before the scene's Awake calls.
        const ScopedAssignment building(building_, &scene);
        // A builder that throws doesn't undo the load: what it made stays in the scene and
        // sceneLoaded is still raised.
        try {
            entry.builder(loaded);
        } catch (...) {
            Debug::LogError(
                fmt::format("Scene '{}' failed to build: {}", entry.name, DescribeCurrentException()));
        }
    }
    InvokeGuarded(sceneLoaded, kSceneHandlers, loaded, mode);
    return loaded;
}

void SceneSystem::QueueLoad(std::shared_ptr<const SceneEntry> entry, LoadSceneMode mode,
                            std::shared_ptr<AsyncOperation::State> operation) {
    pending_.push_back({std::move(entry), mode, 0, std::move(operation), clock_.FrameCount()});
}

AsyncOperation SceneSystem::QueueUnload(Scene scene) {
    const SceneData* data = Find(scene);
    if (data == nullptr || data == survive_.get()) {
        Debug::LogError(
            fmt::format("Scene handle {} can't be unloaded: it is not a loaded scene", scene.Handle()));
        return {};
    }
    if (loaded_.size() == 1) {
        Debug::LogWarning(fmt::format("Unloading the last loaded scene '{}' is not supported", data->Name()));
        return {};
    }
    auto operation = std::make_shared<AsyncOperation::State>();
    // A null entry marks an unload, for which the mode isn't read. The handle is stored instead of
    // the pointer, because the scene may be gone by the time the unload runs.
    pending_.push_back({nullptr, LoadSceneMode::Single, data->Handle(), operation, clock_.FrameCount()});
    return AsyncOperation(std::move(operation));
}

void SceneSystem::RunPendingOperations() {
    while (!pending_.empty()) {
        PendingOperation& next = pending_.front();
        // A request queued in frame 7 runs in frame 8 at the earliest. One queued by a builder or
        // handler during this loop carries the current frame, so the loop ends there instead of
        // running on.
        if (next.queuedInFrame >= clock_.FrameCount()) {
            return;
        }
        if (next.entry && next.operation) {
            next.operation->progress = std::max(next.operation->progress, kReadyProgress);
            // A held load also holds back everything queued behind it; it is looked at again on
            // the next call.
            if (!next.operation->allowSceneActivation) {
                return;
            }
        }
        const PendingOperation operation = std::move(next);
        pending_.pop_front();
        // An unload is checked again now, as earlier operations may have removed the scene or left
        // it as the last one. Then nothing is unloaded, but the operation still completes.
        if (operation.entry) {
            LoadNow(*operation.entry, operation.mode);
        } else if (SceneData* scene = Find(Scene(operation.unloadHandle));
                   scene != nullptr && loaded_.size() > 1) {
            Unload(*scene);
        }
        if (operation.operation) {
            AsyncOperation(operation.operation).Complete();
        }
    }
}

bool SceneSystem::Merge(Scene source, Scene destination) {
    SceneData* from = Find(source);
    SceneData* to = Find(destination);
    if (from == nullptr || to == nullptr || from == to || from == survive_.get()) {
        Debug::LogError(
            fmt::format("Scenes {} and {} can't be merged: both must be loaded and distinct, and the "
                        "survive-scene-load scene can't be merged away",
                        source.Handle(), destination.Handle()));
        return false;
    }
    const ScopedAssignment busy(busy_, busy_ + 1);
    std::vector<GameObject*> roots;
    for (const auto& root : from->roots) {
        roots.push_back(root.get());
    }
    for (GameObject* root : roots) {
        root->AttachTo(root->DetachFromOwner(), nullptr, *to);
    }
    // Done before RemoveLoaded, which would make the first loaded scene active instead: with A, B
    // and C loaded, merging the active C into B must activate B, not A.
    if (active_ == from) {
        ChangeActive(to);
    }
    RemoveLoaded(*from);
    return true;
}

void SceneSystem::MoveToSurviveScene(GameObject& object) {
    if (object.Parent() != nullptr) {
        Debug::LogWarning(fmt::format(
            "'{}' can't survive scene loads on its own: only root objects (or their components) can",
            object.Name()));
        return;
    }
    SceneData& survive = SurviveScene();
    if (object.IsBeingDestroyed() || &object.OwningScene() == &survive) {
        return;
    }
    object.AttachTo(object.DetachFromOwner(), nullptr, survive);
}

Scene SceneSystem::Active() const {
    return HandleOf(active_);
}

bool SceneSystem::SetActive(Scene scene) {
    SceneData* data = Find(scene);
    if (data == nullptr || data == survive_.get()) {
        Debug::LogError(
            fmt::format("Scene handle {} can't be made active: it is not a loaded scene", scene.Handle()));
        return false;
    }
    ChangeActive(data);
    return true;
}

Scene SceneSystem::At(std::size_t index) const {
    if (index >= loaded_.size()) {
        Debug::LogError(
            fmt::format("There is no loaded scene at index {} ({} are loaded)", index, loaded_.size()));
        return {};
    }
    return HandleOf(loaded_[index].get());
}

// Additive loads can load the same scene twice; the one loaded first is returned.
Scene SceneSystem::ByName(std::string_view name) const {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(),
                                    [name](const auto& scene) { return scene->Name() == name; });
    return found == loaded_.end() ? Scene() : HandleOf(found->get());
}

Scene SceneSystem::ByBuildIndex(int buildIndex) const {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(), [buildIndex](const auto& scene) {
        return scene->BuildIndex() == buildIndex;
    });
    // The start scene carries -1, as can scenes registered by name only, so a negative index must
    // not match.
    return found == loaded_.end() || buildIndex < 0 ? Scene() : HandleOf(found->get());
}

// Contents go first, while the scenes can still be looked up; requests queued by OnDestroy calls
// are dropped by the clear. active_ is set directly, so no activeSceneChanged is raised here.
void SceneSystem::DestroyAll() {
    const ScopedAssignment busy(busy_, busy_ + 1);
    for (SceneData* scene : ScenesInSearchOrder()) {
        DestroyContents(*scene);
    }
    pending_.clear();
    active_ = nullptr;
    loaded_.clear();
    survive_.reset();
}

SceneData& SceneSystem::AddScene(std::string name, int buildIndex) {
    // Handles count up and aren't reused, so an old handle doesn't come to name a newer scene.
    // Each SceneData sits behind a unique_ptr, so references to it survive growth of loaded_.
    loaded_.push_back(std::make_unique<SceneData>(++lastHandle_, std::move(name), buildIndex));
    return *loaded_.back();
}

SceneData& SceneSystem::SurviveScene() {
    if (!survive_) {
        survive_ = std::make_unique<SceneData>(++lastHandle_, "DontDestroyOnLoad", -1);
    }
    return *survive_;
}

void SceneSystem::DestroyContents(SceneData& scene) {
    // Roots made while one round destroys the others are picked up by the next round.
    for (int round = 0; round < kMaxDestroyRounds && !scene.roots.empty(); ++round) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& root : scene.roots) {
            roots.emplace_back(root.get());
        }
        for (const Ref<GameObject>& root : roots) {
            if (root) {
                Lifecycle::DestroyNow(*root);
            }
        }
    }
    if (scene.roots.empty() || &scene == survive_.get()) {
        return;
    }
    // Roots that are still there are being destroyed further up the call stack (or keep being made);
    // they must outlive this scene, so they wait in the survive scene for their end.
    Debug::LogWarning(
        fmt::format("Scene '{}' still had objects when it was emptied; they were moved aside", scene.Name()));
    SceneData& survive = SurviveScene();
    // Each detach shortens the list, so the front is a different root every time.
    while (!scene.roots.empty()) {
        GameObject& root = *scene.roots.front();
        root.AttachTo(root.DetachFromOwner(), nullptr, survive);
    }
}

void SceneSystem::Unload(SceneData& scene) {
    const ScopedAssignment busy(busy_, busy_ + 1);
    DestroyContents(scene);
    // Taken before RemoveLoaded, which frees the scene that the reference points to.
    const Scene gone = HandleOf(&scene);
    RemoveLoaded(scene);
    InvokeGuarded(sceneUnloaded, kSceneHandlers, gone);
}

void SceneSystem::RemoveLoaded(const SceneData& scene) {
    // Keeps the removed scene alive until return: ChangeActive still reads its handle through
    // active_ as the previous scene.
    std::unique_ptr<SceneData> removed;
    const auto found = std::find_if(loaded_.begin(), loaded_.end(),
                                    [&scene](const auto& data) { return data.get() == &scene; });
    if (found == loaded_.end()) {
        return;
    }
    removed = std::move(*found);
    loaded_.erase(found);
    if (active_ == &scene) {
        ChangeActive(loaded_.empty() ? nullptr : loaded_.front().get());
    }
}

void SceneSystem::ChangeActive(SceneData* scene) {
    if (scene == active_) {
        return;
    }
    const Scene previous = HandleOf(active_);
    // Set before the event, so handlers that ask for the active scene get the new one.
    active_ = scene;
    InvokeGuarded(activeSceneChanged, kSceneHandlers, previous, HandleOf(scene));
}

}  // namespace engine
