/*
 * Turns each frame's real delta into scaled game time and a debt of fixed steps. BeginFrame adds
 * to the debt, then calling BeginFixedStep until it returns false pays it off one step at a time.
 * The remainder carries over: with 0.02 s steps, a 0.05 s frame gives two and leaves 0.01 s.
 */
#include "platform/engine/time/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

// Sums of frame deltas drift by rounding; a step this close to due is due.
constexpr double kStepTolerance = 1e-9;

bool IsUsableDuration(double seconds) {
    return std::isfinite(seconds) && seconds >= 0.0;
}

}  // namespace

FrameClock::FrameClock(double fixedDeltaTime, double maximumDeltaTime)
    : fixedDeltaTime_(0.02), maximumDeltaTime_(1.0 / 3.0) {
    // The setters refuse unusable arguments, which leaves the initializer's values in force.
    SetFixedDeltaTime(fixedDeltaTime);
    SetMaximumDeltaTime(maximumDeltaTime);
}

void FrameClock::BeginFrame(double unscaledDelta) {
    if (!IsUsableDuration(unscaledDelta)) {
        Debug::LogError(
            fmt::format("Frame delta {} is not a duration; the frame counts as 0 s", unscaledDelta));
        unscaledDelta = 0.0;
    }
    ++frameCount_;
    inFixedStep_ = false;
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    // Time above the cap is dropped, not postponed: with a 0.25 s cap, a 1 s frame moves time_ by
    // 1 s but owes 0.25 s.
    fixedTimeOwed_ += std::min(deltaTime_, maximumDeltaTime_);
}

bool FrameClock::BeginFixedStep() noexcept {
    if (fixedTimeOwed_ + kStepTolerance < fixedDeltaTime_) {
        return false;
    }
    // The tolerance may open a step slightly early; the debt then stops at 0.
    fixedTimeOwed_ = std::max(0.0, fixedTimeOwed_ - fixedDeltaTime_);
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

void FrameClock::SetTimeScale(double scale) {
    if (!IsUsableDuration(scale)) {
        Debug::LogError(fmt::format("Time scale {} refused: it must be a finite value of 0 or more", scale));
        return;
    }
    timeScale_ = scale;
}

void FrameClock::SetFixedDeltaTime(double seconds) {
    // With a step of 0, BeginFixedStep would find one due on every call.
    if (!IsUsableDuration(seconds) || seconds == 0.0) {
        Debug::LogError(fmt::format("Fixed step {} s refused: it must be a positive duration", seconds));
        return;
    }
    fixedDeltaTime_ = seconds;
}

void FrameClock::SetMaximumDeltaTime(double seconds) {
    if (!IsUsableDuration(seconds) || seconds == 0.0) {
        Debug::LogError(
            fmt::format("Maximum frame time {} s refused: it must be a positive duration", seconds));
        return;
    }
    maximumDeltaTime_ = seconds;
}

}  // namespace engine
