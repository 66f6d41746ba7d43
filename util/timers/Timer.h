#pragma once

#include <cstdint>

#include "platform/engine/events/Delegate.h"
#include "platform/engine/events/Event.h"

namespace Railwick {

// One repeating timer: its action is called every `m_Interval` seconds of scaled frame time, `m_LoopsCount`
// times or without end. Timers are values; TimersManager keeps the live ones and advances them each frame.
//
// A component may author a list of timers (interval, loops, the endless flag and an event to raise); the
// authored fields stay public for that, and UpdateActionFromEvent turns them into a runnable timer.
class Timer {
public:
    // A loop count that never runs out.
    static constexpr std::uint32_t INFINITE = 0xFFFFFFFFU;
    // INFINITE as a number of seconds, for the durations of endless timers.
    static constexpr float kInfiniteSeconds = 4294967296.0f;

    Timer() = default;
    // A loop count of 0 means one call.
    Timer(float Interval, std::uint32_t LoopsCount, engine::Action<> action);

    // For an authored timer: the endless flag becomes an INFINITE loop count, and a set event becomes the
    // action. The action raises the handlers the event has now; later changes to the event are not seen.
    void UpdateActionFromEvent();

    // Advances by this frame's scaled frame time.
    void UpdateTimer();
    // Advances by `deltaTime`: at most one call per step, so after a long step the missed calls follow one
    // per step. Once the whole duration has passed, a call still due is made even when the last interval
    // has only just been reached, so a finite timer always makes all of its calls.
    void UpdateTimer(float deltaTime);

    [[nodiscard]] float Interval() const noexcept { return m_Interval; }
    [[nodiscard]] std::uint32_t LoopsCount() const noexcept { return m_LoopsCount; }
    [[nodiscard]] std::uint32_t CurrentLoopsCount() const noexcept { return m_CurrentLoopsCount; }
    [[nodiscard]] std::uint32_t RemainingLoopsCount() const noexcept {
        return m_LoopsCount - m_CurrentLoopsCount;
    }
    [[nodiscard]] float Duration() const noexcept;
    [[nodiscard]] const engine::Action<>& Delegate() const noexcept { return m_Delegate; }
    [[nodiscard]] float RemainingTime() const noexcept;
    [[nodiscard]] float ElapsedTime() const noexcept { return m_ElapsedTime; }
    [[nodiscard]] float CurrentCycleElapsedTime() const noexcept { return m_CurrentCycleElapsedTime; }
    [[nodiscard]] float CurrentCycleRemainingTime() const noexcept;
    [[nodiscard]] bool IsPaused() const noexcept { return m_bIsPaused; }
    void SetPaused(bool paused) noexcept { m_bIsPaused = paused; }

    // True when the timer is done: it has no action left to call (none, or its object is gone), or its
    // time is up and every call has been made.
    [[nodiscard]] bool ShouldClear() const noexcept;

    // Authored.
    float m_Interval = 0.0f;
    bool m_InfiniteLoops = false;
    std::uint32_t m_LoopsCount = 1;
    engine::Event<> m_Event;

private:
    [[nodiscard]] bool IsEndless() const noexcept { return m_LoopsCount == INFINITE; }
    [[nodiscard]] bool AllCallsMade() const noexcept {
        return !IsEndless() && m_CurrentLoopsCount >= m_LoopsCount;
    }
    [[nodiscard]] float FullDuration() const noexcept {
        return m_Interval * static_cast<float>(m_LoopsCount);
    }

    engine::Action<> m_Delegate;
    bool m_bIsPaused = false;
    std::uint32_t m_CurrentLoopsCount = 0;
    float m_ElapsedTime = 0.0f;
    float m_CurrentCycleElapsedTime = 0.0f;
};

}  // namespace Railwick
