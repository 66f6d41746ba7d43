#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/engine/app/ApplicationState.h"
#include "platform/engine/app/EngineOptions.h"
#include "platform/engine/app/RenderHooks.h"
#include "platform/engine/app/RunState.h"
#include "platform/engine/app/SharedRunState.h"
#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/DestroyQueue.h"
#include "platform/engine/core/FrameCalls.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/input/InputState.h"
#include "platform/engine/prefs/PreferenceInstallation.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/scene/SceneRegistry.h"
#include "platform/engine/scene/SceneSystem.h"
#include "platform/engine/threading/MainThreadQueue.h"
#include "platform/engine/time/FrameClock.h"

namespace engine {

// The one running engine: it owns the scenes and everything in them, the frame clock, the input, the
// application's state, the routines, the prefab and scene registries, the preference store and the
// run-wide state of every layer, and serves the static facades (Time, Input, SceneManager, Application,
// Prefabs, PlayerPrefs, Resources, ...). A fresh engine is a fresh run: nothing of an earlier run is left.
// Its owner (the app's main loop or the test harness) drives it: Step once per frame, and the
// application's pause, focus and quit.
//
// A frame runs: input latch, scene loads, pending Starts, fixed steps (FixedUpdate, then routines
// waiting for the step), the UI's pointer events, Update, routines, LateUpdate, UI layout, the draw list
// and render hooks, end-of-frame routines, deferred destruction. While the application is paused no frame
// runs.
//
// Threads: the engine, its objects, Refs and object-bound delegates belong to the thread that made the
// engine (the main thread). Other threads reach the game only through GetMainThreadQueue(), which is safe
// from any thread while the engine lives; whoever starts a thread that posts there ends it before the
// engine ends (the run-state entries that own such threads do so in their destructors).
class Engine {
public:
    // Throws std::logic_error when another engine is running.
    explicit Engine(EngineOptions options = {});
    // Destroys every object (OnDisable, OnDestroy), then the run-wide state, and saves the preference
    // store.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    Engine(Engine&&) = delete;
    Engine& operator=(Engine&&) = delete;

    // The running engine; throws std::logic_error when there is none.
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static Engine* TryCurrent() noexcept { return current_.load(std::memory_order_acquire); }
    // True on the thread that made the running engine; false when none runs.
    [[nodiscard]] static bool OnMainThread() noexcept;

    // Runs one frame of `deltaSeconds` of real time; false (and nothing runs) while paused.
    bool Step(double deltaSeconds);
    [[nodiscard]] bool InFrame() const noexcept { return inFrame_; }

    // The driver's reports. A pause saves the preference store after the components have had their call.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // OnApplicationQuit once, then the preference store is saved; the driver ends the run.
    void Quit();
    [[nodiscard]] bool QuitRequested() const noexcept { return application_.IsQuitting(); }

    RenderHooks::Id AddRenderHook(std::function<void()> hook) { return renderHooks_.Add(std::move(hook)); }
    void RemoveRenderHook(RenderHooks::Id id) { renderHooks_.Remove(id); }

    [[nodiscard]] const EngineOptions& Options() const noexcept { return options_; }
    [[nodiscard]] FrameClock& GetClock() noexcept { return clock_; }
    [[nodiscard]] const FrameClock& GetClock() const noexcept { return clock_; }
    [[nodiscard]] InputState& GetInput() noexcept { return input_; }
    [[nodiscard]] const InputState& GetInput() const noexcept { return input_; }
    [[nodiscard]] ApplicationState& GetApplication() noexcept { return application_; }
    [[nodiscard]] const ApplicationState& GetApplication() const noexcept { return application_; }
    [[nodiscard]] SceneSystem& GetScenes() noexcept { return scenes_; }
    [[nodiscard]] const SceneSystem& GetScenes() const noexcept { return scenes_; }
    [[nodiscard]] SceneRegistry& GetSceneRegistry() noexcept { return sceneRegistry_; }
    [[nodiscard]] PrefabRegistry& GetPrefabs() noexcept { return prefabs_; }
    [[nodiscard]] RoutineScheduler& GetRoutines() noexcept { return routines_; }
    [[nodiscard]] FrameCalls& GetFrameCalls() noexcept { return frameCalls_; }
    [[nodiscard]] ConstructionState& GetConstruction() noexcept { return construction_; }
    [[nodiscard]] DestroyQueue& GetDestroyQueue() noexcept { return destroyQueue_; }
    // Run-wide state of the layers above (main thread only); see PerRun.h.
    [[nodiscard]] RunState& GetRunState() noexcept { return runState_; }
    // Any thread.
    [[nodiscard]] MainThreadQueue& GetMainThreadQueue() noexcept { return mainThreadQueue_; }
    [[nodiscard]] PreferenceInstallation& GetPreferences() noexcept { return preferences_; }
    // Run-wide slots that any thread reaches; see SharedPerRun.h.
    [[nodiscard]] SharedRunState& GetSharedRunState() noexcept { return sharedRunState_; }

private:
    void SavePreferences();

    // The one static the run-wide state hangs from: which engine runs, so that the facades find its state.
    // Atomic, because other threads read it to reach the main-thread queue.
    static std::atomic<Engine*> current_;

    std::thread::id mainThread_ = std::this_thread::get_id();
    MainThreadQueue mainThreadQueue_;
    EngineOptions options_;
    FrameClock clock_;
    InputState input_;
    FrameCalls frameCalls_;
    ConstructionState construction_;
    DestroyQueue destroyQueue_;
    RoutineScheduler routines_;
    ApplicationState application_;
    RenderHooks renderHooks_;
    PrefabRegistry prefabs_;
    SceneRegistry sceneRegistry_;
    // Last, so it goes first: the objects it owns reach the parts above while they are destroyed.
    SceneSystem scenes_;
    // Emptied in the destructor after the scenes and before the engine stops being current, so entries
    // still reach the engine while they go.
    RunState runState_;
    // Threads reach these while the engine lives; the destructor empties the slots after the run state,
    // whose entries may still use them while they go, and saves the store last.
    SharedRunState sharedRunState_;
    PreferenceInstallation preferences_;
    bool inFrame_ = false;
};

}  // namespace engine
