#pragma once

#include <cstdint>

namespace engine {

// The engine's own clock: each frame brings one real delta, which the time scale turns into game time,
// and the game time owes fixed steps of a constant length. engine::Time reads it.
class FrameClock {
public:
    FrameClock(double fixedDeltaTime, double maximumDeltaTime);

    void BeginFrame(double unscaledDelta);
    // Opens the next fixed step the frame still owes; false when it owes none.
    [[nodiscard]] bool BeginFixedStep() noexcept;
    void EndFixedStep() noexcept { inFixedStep_ = false; }

    [[nodiscard]] std::int32_t FrameCount() const noexcept { return frameCount_; }
    // Inside a fixed step the step's own length and time, as frame code expects there.
    [[nodiscard]] double DeltaTime() const noexcept { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    [[nodiscard]] double ScaledTime() const noexcept { return inFixedStep_ ? fixedTime_ : time_; }
    [[nodiscard]] double UnscaledDeltaTime() const noexcept { return unscaledDeltaTime_; }
    [[nodiscard]] double UnscaledTime() const noexcept { return unscaledTime_; }
    // Game time at the start of this frame, whether or not a fixed step runs.
    [[nodiscard]] double FrameTime() const noexcept { return time_; }
    [[nodiscard]] double FixedTime() const noexcept { return fixedTime_; }
    [[nodiscard]] bool InFixedStep() const noexcept { return inFixedStep_; }

    [[nodiscard]] double TimeScale() const noexcept { return timeScale_; }
    void SetTimeScale(double scale);
    [[nodiscard]] double FixedDeltaTime() const noexcept { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double seconds);
    // A long frame owes at most this much fixed time, so a stall does not flood the next frame with steps.
    [[nodiscard]] double MaximumDeltaTime() const noexcept { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(double seconds);

private:
    std::int32_t frameCount_ = 0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double timeScale_ = 1.0;
    double fixedDeltaTime_;
    double maximumDeltaTime_;
    double fixedTime_ = 0.0;
    double fixedTimeOwed_ = 0.0;
    bool inFixedStep_ = false;
};

}  // namespace engine
