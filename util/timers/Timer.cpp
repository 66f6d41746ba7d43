#include "util/timers/Timer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/time/Time.h"

namespace Railwick {

Timer::Timer(float Interval, std::uint32_t LoopsCount, engine::Action<> action)
    : m_Interval(Interval), m_LoopsCount(std::max(LoopsCount, 1U)), m_Delegate(std::move(action)) {}

void Timer::UpdateActionFromEvent() {
    if (m_InfiniteLoops) {
        m_LoopsCount = INFINITE;
    }
    if (!m_Event.Empty()) {
        auto event = std::make_shared<const engine::Event<>>(m_Event);
        m_Delegate = [event] { event->Invoke(); };
    }
}

void Timer::UpdateTimer() {
    UpdateTimer(engine::Time::DeltaTime());
}

void Timer::UpdateTimer(float deltaTime) {
    if (m_bIsPaused) {
        return;
    }
    if (!m_Delegate || m_Interval < 0.0f) {
        m_Interval = 0.0f;
        return;
    }
    if (AllCallsMade()) {
        m_ElapsedTime = FullDuration();
        m_CurrentCycleElapsedTime = m_Interval;
        return;
    }

    m_ElapsedTime += deltaTime;
    m_CurrentCycleElapsedTime = m_ElapsedTime - m_Interval * static_cast<float>(m_CurrentLoopsCount);
    // Once the whole duration is over every call left is due, so the last one is not lost to a cycle that
    // only reached the interval exactly.
    const bool durationOver = !IsEndless() && m_ElapsedTime >= FullDuration();
    if (m_CurrentCycleElapsedTime <= m_Interval && !durationOver) {
        return;
    }
    m_CurrentCycleElapsedTime -= m_Interval;
    ++m_CurrentLoopsCount;
    // The action may clear this very timer, which destroys it: call through a copy and touch nothing after.
    const engine::Action<> action = m_Delegate;
    action();
}

float Timer::Duration() const noexcept {
    return IsEndless() ? kInfiniteSeconds : FullDuration();
}

float Timer::RemainingTime() const noexcept {
    if (IsEndless() && m_Interval > 0.0f) {
        return kInfiniteSeconds;
    }
    return std::max(FullDuration() - m_ElapsedTime, 0.0f);
}

float Timer::CurrentCycleRemainingTime() const noexcept {
    return std::max(m_Interval - m_CurrentCycleElapsedTime, 0.0f);
}

bool Timer::ShouldClear() const noexcept {
    if (!m_Delegate.IsAlive()) {
        return true;
    }
    return RemainingTime() == 0.0f && (IsEndless() || AllCallsMade());
}

}  // namespace Railwick
