#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/engine/app/Engine.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/prefs/PreferenceStore.h"
#include "platform/sys/DateTime.h"
#include "tests/support/ScopedClockSource.h"
#include "tests/support/TemporaryFolder.h"

// A fresh engine for one test: a memory preference store, a fixed device clock at 2026-12-18 13:05:00
// local time, an empty temporary data folder, and frame stepping with input injection.
//
//     EngineHarness harness;
//     auto& door = GameObject::Create("Door").AddComponent<Door>();
//     harness.PressKey(KeyCode::Space);
//     harness.StepFrames(3);
//
// By default the device clock advances with the real time of the frames stepped (also while the
// application is paused, when no frame runs). Destroying the harness tears the engine down (every
// OnDisable and OnDestroy), restores the system clock and removes the data folder.
class EngineHarness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    struct Options {
        sys::DateTime localNow{2026, 12, 18, 13, 5, 0, sys::DateTimeKind::Local};
        bool clockFollowsFrames = true;
        // Left empty, the preference store and the data path are the harness's own.
        engine::EngineOptions engine;
    };

    EngineHarness();
    explicit EngineHarness(Options options);
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    [[nodiscard]] engine::Engine& Engine() const noexcept { return *engine_; }
    [[nodiscard]] sys::FixedClock& Clock() const noexcept { return clock_.Clock(); }
    [[nodiscard]] engine::PreferenceStore& Preferences() const noexcept { return *preferences_; }
    [[nodiscard]] const std::filesystem::path& DataPath() const noexcept { return dataFolder_.Path(); }

    // Runs `count` frames of `delta` seconds each; returns how many ran (none while paused).
    int StepFrames(int count, double delta = kFrame);
    // Runs frames of `delta` seconds until `seconds` have passed; the last frame is shorter when
    // `seconds` is not a whole number of frames. Returns how many frames ran.
    int StepSeconds(double seconds, double delta = kFrame);
    void SetClockFollowsFrames(bool follows) noexcept { clockFollowsFrames_ = follows; }

    // Input, latched at the start of the next frame.
    void PressKey(engine::KeyCode key);
    void ReleaseKey(engine::KeyCode key);
    void PointerMove(const engine::Vector2& position);
    void PointerDown(const engine::Vector2& position, int button = 0);
    void PointerUp(const engine::Vector2& position, int button = 0);

    // The driver's reports.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

private:
    bool StepFrame(double delta);

    TemporaryFolder dataFolder_;
    ScopedClockSource clock_;
    std::shared_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<engine::Engine> engine_;
    bool clockFollowsFrames_;
    double secondsStepped_ = 0.0;
    std::int64_t ticksAdvanced_ = 0;
};
