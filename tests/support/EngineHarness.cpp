/*
 * Builds a test engine around a fixed clock, a preference store and a data folder, then drives it
 * frame by frame. Both stepping methods go through StepFrame, which moves the clock before the
 * engine runs the frame, so code in a frame reads the time at its end. Input calls feed the engine
 * ahead of the next step, so a test presses first and steps afterwards.
 */
#include "tests/support/EngineHarness.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/sys/TimeSpan.h"

namespace {

// Sums of frame deltas fall a hair short of round totals; a remainder this small is no frame.
constexpr double kNoRemainder = 1e-9;

}  // namespace

EngineHarness::EngineHarness() : EngineHarness(Options{}) {}

EngineHarness::EngineHarness(Options options)
    : clock_(options.localNow),
      preferences_(options.engine.preferences ? options.engine.preferences
                                              : std::make_shared<engine::MemoryPreferenceStore>()),
      clockFollowsFrames_(options.clockFollowsFrames) {
    // Harness and engine share one store, so Preferences() shows what the engine wrote.
    options.engine.preferences = preferences_;
    if (options.engine.persistentDataPath.empty()) {
        options.engine.persistentDataPath = dataFolder_.Path().string();
    }
    engine_ = std::make_unique<engine::Engine>(std::move(options.engine));
}

EngineHarness::~EngineHarness() {
    // Teardown callbacks may still use the clock, the preferences and the folder, so the engine
    // goes first.
    engine_.reset();
}

int EngineHarness::StepFrames(int count, double delta) {
    int ran = 0;
    for (int i = 0; i < count; ++i) {
        ran += StepFrame(delta) ? 1 : 0;
    }
    return ran;
}

int EngineHarness::StepSeconds(double seconds, double delta) {
    int ran = 0;
    // A zero, negative or NaN delta would never use up the seconds, so it runs no frame.
    if (!(delta > 0.0)) {
        return ran;
    }
    double left = seconds;
    // 0.25 seconds at 0.1 give frames of 0.1, 0.1 and 0.05. Time counts down while paused too, so
    // the loop ends.
    while (left > kNoRemainder) {
        const double frame = std::min(delta, left);
        ran += StepFrame(frame) ? 1 : 0;
        left -= frame;
    }
    return ran;
}

bool EngineHarness::StepFrame(double delta) {
    if (clockFollowsFrames_) {
        // Whole ticks from the running total, so rounding never drifts the clock from the frames.
        secondsStepped_ += delta;
        const auto ticks =
            static_cast<std::int64_t>(std::llround(secondsStepped_ * sys::TimeSpan::TicksPerSecond));
        // At 10,000,000 ticks a second, three frames of 1/60 advance the clock by 166667, 166666
        // and 166667 ticks, 500000 in all.
        Clock().Advance(sys::TimeSpan::FromTicks(ticks - ticksAdvanced_));
        ticksAdvanced_ = ticks;
    }
    return engine_->Step(delta);
}

void EngineHarness::PressKey(engine::KeyCode key) {
    engine_->GetInput().FeedKey(key, true);
}

void EngineHarness::ReleaseKey(engine::KeyCode key) {
    engine_->GetInput().FeedKey(key, false);
}

void EngineHarness::PointerMove(const engine::Vector2& position) {
    engine_->GetInput().FeedPointerPosition(position);
}

void EngineHarness::PointerDown(const engine::Vector2& position, int button) {
    // Moving first makes the press land at the new position.
    PointerMove(position);
    engine_->GetInput().FeedPointerButton(button, true);
}

void EngineHarness::PointerUp(const engine::Vector2& position, int button) {
    PointerMove(position);
    engine_->GetInput().FeedPointerButton(button, false);
}

void EngineHarness::SetPaused(bool paused) {
    engine_->SetPaused(paused);
}

void EngineHarness::SetFocused(bool focused) {
    engine_->SetFocused(focused);
}

void EngineHarness::Quit() {
    engine_->Quit();
}
