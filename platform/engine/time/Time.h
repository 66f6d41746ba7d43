#pragma once

#include <cstdint>

namespace engine {

// The running engine's frame time, for game code. Values are single precision and taken at the
// start of the frame; inside FixedUpdate (and in routines resumed by a fixed step) DeltaTime and
// ScaledTime report the fixed step. With no engine running every value reads 0 (the scale 1).
class Time {
public:
    Time() = delete;

    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    // Game seconds since the engine started (scaled by the time scale).
    [[nodiscard]] static float ScaledTime();
    [[nodiscard]] static float UnscaledTime();
    [[nodiscard]] static float RealtimeSinceStartup();
    [[nodiscard]] static float FixedTime();
    [[nodiscard]] static float TimeScale();
    // 0 freezes game time (and with it the fixed steps and scaled waits); negative scales are refused.
    static void SetTimeScale(float scale);
    [[nodiscard]] static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    [[nodiscard]] static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Frames begun since the engine started: 1 during the first frame.
    [[nodiscard]] static std::int32_t FrameCount();
    [[nodiscard]] static bool InFixedTimeStep();
};

}  // namespace engine
