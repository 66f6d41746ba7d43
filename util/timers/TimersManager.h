#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Delegate.h"
#include "util/timers/Timer.h"
#include "util/timers/TimerOwner.h"

namespace Railwick {

// Runs the game's in-memory repeating timers: each frame, while the app is not paused, every live timer
// advances by the scaled frame time and calls its action when an interval is up. A timer lives until it
// is cleared, makes its last call or its owner is gone; nothing of it is stored.
//
// The manager is a scene component that must exist (one is enough) for timers to advance; the timers
// themselves belong to the running engine and are reached through the static operations, keyed by their
// action: an action has at most one timer set through SetTimer. Setting a timer with no engine running
// throws std::logic_error; the other operations then answer as for an action without a timer. Main thread
// only.
class TimersManager final : public engine::Behaviour {
public:
    // Each does nothing for a missing or gone owner, a missing action, an interval of 0 or less, or a loop
    // count of 0; otherwise it replaces any timer of the same action.
    static void SetTimer(const TimerOwner& Owner, Timer timer);
    // A loop count of 0 runs once.
    static void SetTimer(const TimerOwner& Owner, float interval, std::uint32_t LoopsCount,
                         engine::Action<> action);
    static void SetTimer(const TimerOwner& Owner, float interval, engine::Action<> action);
    static void SetLoopableTimer(const TimerOwner& Owner, float interval, engine::Action<> action);
    // Registers each usable authored timer (a positive interval and a loop count) as its fields say, without
    // replacing timers of the same action.
    static void AddTimers(const TimerOwner& Owner, const std::vector<Timer>& Timers);

    static void ClearTimer(const engine::Action<>& action);
    // The first timer of this action, or null; valid until timers are next set, cleared or advanced.
    [[nodiscard]] static Timer* GetTimerByName(const engine::Action<>& action);
    [[nodiscard]] static bool IsTimerActive(const engine::Action<>& action);

    // 0 when the action has no timer.
    [[nodiscard]] static float Interval(const engine::Action<>& action);
    [[nodiscard]] static std::uint32_t LoopsCount(const engine::Action<>& action);
    [[nodiscard]] static std::uint32_t CurrentLoopsCount(const engine::Action<>& action);
    [[nodiscard]] static std::uint32_t RemainingLoopsCount(const engine::Action<>& action);
    [[nodiscard]] static float Duration(const engine::Action<>& action);
    // -1 when the action has no timer.
    [[nodiscard]] static float RemainingTime(const engine::Action<>& action);
    [[nodiscard]] static float ElapsedTime(const engine::Action<>& action);
    [[nodiscard]] static float CurrentCycleElapsedTime(const engine::Action<>& action);
    [[nodiscard]] static float CurrentCycleRemainingTime(const engine::Action<>& action);
    // False when the action has no timer.
    [[nodiscard]] static bool IsTimerPaused(const engine::Action<>& action);
    static void SetPaused(const engine::Action<>& action, bool paused);

protected:
    // The run's first manager registers itself and survives scene loads; any later one removes itself.
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Railwick
