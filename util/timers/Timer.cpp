#include "util/timers/Timer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/time/Time.h"

namespace Railwick {

// A loop count of 0 is raised to 1.
Timer::Timer(float Interval, std::uint32_t LoopsCount, engine::Action<> action)
    : m_Interval(Interval), m_LoopsCount(std::max(LoopsCount, 1U)), m_Delegate(std::move(action)) {}

void Timer::UpdateActionFromEvent() {
    if (m_InfiniteLoops) {
        m_LoopsCount = INFINITE;
    }
    if (!m_Event.Empty()) {
        // The action owns this event through a shared pointer and does not capture the timer, so
        // it stays valid apart from it. It replaces the action given to the constructor.
        auto event = std::make_shared<const engine::Event<>>(m_Event);
        m_Delegate = [event] { event->Invoke(); };
    }
}

bool Timer::UpdateTimer() {
    return UpdateTimer(engine::Time::DeltaTime());
}

void Timer::CallAction() const {
    // The local copy keeps the action alive if running it replaces m_Delegate.
    const engine::Action<> action = m_Delegate;
    action();
}

float Timer::Duration() const noexcept {
    return IsEndless() ? kInfiniteSeconds : FullDuration();
}

float Timer::CurrentCycleRemainingTime() const noexcept {
    // A cycle that overshoots reports 0: interval 2 with 2.3 elapsed does not give -0.3.
    return std::max(m_Interval - m_CurrentCycleElapsedTime, 0.0f);
}

}  // namespace Railwick
