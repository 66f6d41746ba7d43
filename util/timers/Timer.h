#pragma once

#include <algorithm>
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

    // Advances by this frame's scaled frame time. True when the action was called.
    bool UpdateTimer();
    // Advances by `deltaTime`: at most one call per step, so after a long step the missed calls follow one
    // per step. Once the whole duration has passed, a call still due is made even when the last interval
    // has only just been reached, so a finite timer always makes all of its calls. True when the action
    // was called.
    // Inline: every live timer takes this step every frame, and most of them have no call due.
    bool UpdateTimer(float deltaTime) {
        if (m_bIsPaused) {
            return false;
        }
        if (!m_Delegate || m_Interval < 0.0f) {
            m_Interval = 0.0f;
            return false;
        }
        if (AllCallsMade()) {
            m_ElapsedTime = FullDuration();
            m_CurrentCycleElapsedTime = m_Interval;
            return false;
        }
        return Advance(deltaTime);
    }

    // What a registry's step does with the timer: UpdateTimer, then, when no call was made, ShouldClear.
    enum class StepOutcome { Waiting, Done, Called };
    StepOutcome Step(float deltaTime) {
        // A running endless timer, the most common kind, needs neither the finite timer's checks nor its
        // remaining time: it is done only once its action's target is gone.
        if (IsEndless() && !m_bIsPaused && m_Interval > 0.0f && m_Delegate) {
            if (Advance(deltaTime)) {
                return StepOutcome::Called;
            }
            return m_Delegate.IsAlive() ? StepOutcome::Waiting : StepOutcome::Done;
        }
        if (UpdateTimer(deltaTime)) {
            return StepOutcome::Called;
        }
        return ShouldClear() ? StepOutcome::Done : StepOutcome::Waiting;
    }

    [[nodiscard]] float Interval() const noexcept { return m_Interval; }
    [[nodiscard]] std::uint32_t LoopsCount() const noexcept { return m_LoopsCount; }
    [[nodiscard]] std::uint32_t CurrentLoopsCount() const noexcept { return m_CurrentLoopsCount; }
    [[nodiscard]] std::uint32_t RemainingLoopsCount() const noexcept {
        return m_LoopsCount - m_CurrentLoopsCount;
    }
    [[nodiscard]] float Duration() const noexcept;
    [[nodiscard]] const engine::Action<>& Delegate() const noexcept { return m_Delegate; }
    [[nodiscard]] float RemainingTime() const noexcept {
        if (IsEndless() && m_Interval > 0.0f) {
            return kInfiniteSeconds;
        }
        return std::max(FullDuration() - m_ElapsedTime, 0.0f);
    }
    [[nodiscard]] float ElapsedTime() const noexcept { return m_ElapsedTime; }
    [[nodiscard]] float CurrentCycleElapsedTime() const noexcept { return m_CurrentCycleElapsedTime; }
    [[nodiscard]] float CurrentCycleRemainingTime() const noexcept;
    [[nodiscard]] bool IsPaused() const noexcept { return m_bIsPaused; }
    void SetPaused(bool paused) noexcept { m_bIsPaused = paused; }

    // True when the timer is done: it has no action left to call (none, or its object is gone), or its
    // time is up and every call has been made.
    [[nodiscard]] bool ShouldClear() const noexcept {
        if (!m_Delegate.IsAlive()) {
            return true;
        }
        return RemainingTime() == 0.0f && (IsEndless() || AllCallsMade());
    }

    // Authored. The numbers a step reads come first, beside the step's own state, so that a registry's
    // walk over its timers reads as little memory as it can; the event, read only when a timer is made,
    // comes last.
    float m_Interval = 0.0f;
    std::uint32_t m_LoopsCount = 1;
    bool m_InfiniteLoops = false;

private:
    [[nodiscard]] bool IsEndless() const noexcept { return m_LoopsCount == INFINITE; }
    [[nodiscard]] bool AllCallsMade() const noexcept {
        return !IsEndless() && m_CurrentLoopsCount >= m_LoopsCount;
    }
    [[nodiscard]] float FullDuration() const noexcept {
        return m_Interval * static_cast<float>(m_LoopsCount);
    }

    // A running timer with an action and an interval of 0 or more, not yet through its calls, advances.
    bool Advance(float deltaTime) {
        m_ElapsedTime += deltaTime;
        m_CurrentCycleElapsedTime = m_ElapsedTime - m_Interval * static_cast<float>(m_CurrentLoopsCount);
        // Once the whole duration is over every call left is due, so the last one is not lost to a cycle
        // that only reached the interval exactly.
        const bool durationOver = !IsEndless() && m_ElapsedTime >= FullDuration();
        if (m_CurrentCycleElapsedTime <= m_Interval && !durationOver) {
            return false;
        }
        m_CurrentCycleElapsedTime -= m_Interval;
        ++m_CurrentLoopsCount;
        CallAction();
        return true;
    }

    // The action may clear this very timer, which destroys it: it is called through a copy, and nothing of
    // the timer is touched after.
    void CallAction() const;

    bool m_bIsPaused = false;
    std::uint32_t m_CurrentLoopsCount = 0;
    float m_ElapsedTime = 0.0f;
    float m_CurrentCycleElapsedTime = 0.0f;
    engine::Action<> m_Delegate;

public:
    engine::Event<> m_Event;
};

}  // namespace Railwick
