/*
 * Builds the one engine, advances it a frame at a time and takes it down in a fixed order. The
 * constructor claims the static pointer through which the facades find the engine, and the
 * destructor clears it only after the objects and both run-state tables are emptied, so code
 * running meanwhile still reaches the engine. Pause, quit and destruction all end in
 * SavePreferences.
 */
#include "platform/engine/app/Engine.h"

#include <stdexcept>

#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/ScopedAssignment.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace engine {
namespace {

// The first engine's address: constructing a second one must fail before anything is built.
Engine* Claim(std::atomic<Engine*>& current, Engine* candidate) {
    Engine* none = nullptr;
    // The strong form matters: a weak exchange may fail spuriously and report an engine that is
    // not there.
    if (!current.compare_exchange_strong(none, candidate, std::memory_order_acq_rel)) {
        throw std::logic_error("An engine is already running; only one may exist at a time");
    }
    return candidate;
}

}  // namespace

std::atomic<Engine*> Engine::current_{nullptr};

// The comma expression makes the claim before the options are moved in, so a second engine throws
// before its clock or scenes exist. Members initialize in declaration order, so options_ must stay
// declared ahead of clock_, which reads it.
Engine::Engine(EngineOptions options)
    : options_((Claim(current_, this), std::move(options))),
      clock_(options_.fixedDeltaTime, options_.maximumDeltaTime),
      routines_(clock_),
      application_({options_.persistentDataPath, options_.productName, options_.version, options_.identifier,
                    options_.platformName},
                   frameCalls_),
      scenes_(clock_),
      preferences_(options_.preferences) {}

Engine::~Engine() {
    scenes_.DestroyAll();
    runState_.Clear();
    // Comes after the objects and run state are gone, so preferences they write while being
    // destroyed are still saved.
    SavePreferences();
    sharedRunState_.Clear();
    current_.store(nullptr, std::memory_order_release);
}

Engine& Engine::Current() {
    Engine* engine = TryCurrent();
    if (engine == nullptr) {
        throw std::logic_error("No engine is running");
    }
    return *engine;
}

bool Engine::OnMainThread() noexcept {
    const Engine* engine = TryCurrent();
    return engine != nullptr && engine->mainThread_ == std::this_thread::get_id();
}

bool Engine::Step(double deltaSeconds) {
    // The second test refuses a nested Step, made by a callback while a frame is running.
    if (application_.IsPaused() || inFrame_) {
        return false;
    }
    const ScopedAssignment frame(inFrame_, true);
    clock_.BeginFrame(deltaSeconds);
    input_.Latch();
    scenes_.RunPendingOperations();
    frameCalls_.RunPendingStarts();
    while (clock_.BeginFixedStep()) {
        frameCalls_.RunFixedUpdate();
        routines_.ResumeAfterFixedStep();
        clock_.EndFixedStep();
    }
    EventSystem::ProcessFrame();
    frameCalls_.RunUpdate();
    routines_.ResumeAfterUpdate();
    frameCalls_.RunLateUpdate();
    // Layout waits for LateUpdate and precedes the draw list, so what this frame's callbacks
    // changed is laid out before it is drawn.
    LayoutRebuilder::RebuildAll();
    FrameDrawList::Rebuild();
    renderHooks_.Run();
    routines_.ResumeAtEndOfFrame();
    Lifecycle::DestroyQueued();
    return true;
}

void Engine::SetPaused(bool paused) {
    // Compared before forwarding, which overwrites the old value; resuming or repeating a pause
    // saves nothing.
    const bool changes = application_.IsPaused() != paused;
    application_.SetPaused(paused);
    if (changes && paused) {
        SavePreferences();
    }
}

void Engine::SetFocused(bool focused) {
    application_.SetFocused(focused);
}

void Engine::Quit() {
    // The application ignores a repeated quit by itself, but without this test the store would be
    // saved again.
    if (application_.IsQuitting()) {
        return;
    }
    application_.Quit();
    SavePreferences();
}

void Engine::SavePreferences() {
    const auto store = preferences_.Installed();
    if (!store) {
        return;
    }
    try {
        store->Save();
    } catch (const std::exception& exception) {
        // Logged rather than passed on, because the destructor calls this too, and an exception
        // leaving a destructor terminates the program.
        Debug::LogError(std::string("The preference store could not be saved: ") + exception.what());
    }
}

}  // namespace engine
