/*
 * Connects the static timer operations, the registry that belongs to the current run and the
 * component that drives it each frame. Setters check their input and add to the registry, while
 * queries look the action up and fall back to a fixed answer when it has no timer. Awake picks one
 * manager, and only that one passes frame time on to the registry or changes the shared pause
 * flag. Without such a manager timers can still be set and queried, but none advances.
 */
#include "util/timers/TimersManager.h"

#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/Time.h"
#include "util/timers/TimerRegistry.h"

namespace Railwick {
namespace {

// The run's timers: the registered manager, the live timers and the pause flag.
struct TimersState {
    engine::Ref<TimersManager> m_instance;
    TimerRegistry m_Timers;
    // While set, Update returns before the step, so no timer gains elapsed time and none is
    // dropped.
    bool m_bPaused = false;
};

// Used where the state may have to be created. Queries go through FindTimers instead, so that
// asking about a timer does not create it.
TimersState& State() {
    return engine::PerRun<TimersState>();
}

// None while nothing of this run has set a timer (or no engine runs): every query answers as for a missing
// timer.
TimerRegistry* FindTimers() {
    TimersState* state = engine::FindPerRun<TimersState>();
    return state != nullptr ? &state->m_Timers : nullptr;
}

// The result type comes from `missing`: 0U makes the answer a std::uint32_t, 0.0f a float. The
// timer pointer is not kept past the call.
template <class Read, class Value>
Value ReadTimer(const engine::Action<>& action, Read read, Value missing) {
    const Timer* timer = TimersManager::GetTimerByName(action);
    return timer != nullptr ? read(*timer) : missing;
}

}  // namespace

void TimersManager::SetTimer(const TimerOwner& Owner, Timer timer) {
    // Tested before anything is cleared, so a rejected call leaves the action's present timer
    // running.
    if (!Owner.IsAlive() || !timer.Delegate() || timer.Interval() <= 0.0f || timer.LoopsCount() == 0) {
        return;
    }
    // When an action sets its own timer again from inside a step, the old entry is only marked
    // here. The new one goes to the end of the list and starts from zero elapsed time on the next
    // step.
    ClearTimer(timer.Delegate());
    State().m_Timers.Add(Owner, std::move(timer));
}

void TimersManager::SetTimer(const TimerOwner& Owner, float interval, std::uint32_t LoopsCount,
                             engine::Action<> action) {
    SetTimer(Owner, Timer{interval, LoopsCount, std::move(action)});
}

void TimersManager::SetTimer(const TimerOwner& Owner, float interval, engine::Action<> action) {
    SetTimer(Owner, interval, 1U, std::move(action));
}

void TimersManager::SetLoopableTimer(const TimerOwner& Owner, float interval, engine::Action<> action) {
    SetTimer(Owner, interval, Timer::INFINITE, std::move(action));
}

void TimersManager::AddTimers(const TimerOwner& Owner, const std::vector<Timer>& Timers) {
    if (!Owner.IsAlive()) {
        return;
    }
    for (const Timer& authored : Timers) {
        // The loop count is tested before the endless flag is applied, so an authored endless
        // timer needs a count other than 0 too.
        if (authored.Interval() <= 0.0f || authored.LoopsCount() == 0) {
            continue;
        }
        // UpdateActionFromEvent writes to the timer, so it works on a copy and the authored list
        // can be registered again.
        Timer timer = authored;
        timer.UpdateActionFromEvent();
        State().m_Timers.Add(Owner, std::move(timer));
    }
}

// Clears one timer per call, the first that matches. An action registered several times through
// AddTimers needs a call for each.
void TimersManager::ClearTimer(const engine::Action<>& action) {
    if (TimerRegistry* timers = FindTimers()) {
        timers->Remove(action);
    }
}

Timer* TimersManager::GetTimerByName(const engine::Action<>& action) {
    TimerRegistry* timers = FindTimers();
    return timers != nullptr ? timers->Find(action) : nullptr;
}

bool TimersManager::IsTimerActive(const engine::Action<>& action) {
    return GetTimerByName(action) != nullptr;
}

float TimersManager::Interval(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.Interval(); }, 0.0f);
}
std::uint32_t TimersManager::LoopsCount(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.LoopsCount(); }, 0U);
}
std::uint32_t TimersManager::CurrentLoopsCount(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.CurrentLoopsCount(); }, 0U);
}
// An endless timer counts down from INFINITE: after 3 calls the answer is 4294967292.
std::uint32_t TimersManager::RemainingLoopsCount(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.RemainingLoopsCount(); }, 0U);
}
float TimersManager::Duration(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.Duration(); }, 0.0f);
}
// A live timer's remaining time is clamped at 0, so -1 can only mean that there is no timer.
float TimersManager::RemainingTime(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.RemainingTime(); }, -1.0f);
}
float TimersManager::ElapsedTime(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.ElapsedTime(); }, -1.0f);
}
float TimersManager::CurrentCycleElapsedTime(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.CurrentCycleElapsedTime(); }, -1.0f);
}
float TimersManager::CurrentCycleRemainingTime(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.CurrentCycleRemainingTime(); }, -1.0f);
}
// False covers both a running timer and a missing one; IsTimerActive tells them apart.
bool TimersManager::IsTimerPaused(const engine::Action<>& action) {
    return ReadTimer(
        action, [](const Timer& timer) { return timer.IsPaused(); }, false);
}

// A paused timer keeps its elapsed time and its place in the registry, and resumes from there. It
// still leaves when its owner is gone, since the step tests the owner first.
void TimersManager::SetPaused(const engine::Action<>& action, bool paused) {
    if (Timer* timer = GetTimerByName(action)) {
        timer->SetPaused(paused);
    }
}

void TimersManager::Awake() {
    TimersState& state = State();
    if (state.m_instance) {
        engine::Destroy(*this);
        return;
    }
    engine::DontDestroyOnLoad(*this);
    state.m_instance = this;
    // Starts from the app's present pause state; from here on OnApplicationPause keeps the flag
    // current.
    state.m_bPaused = engine::Application::IsPaused();
}

void TimersManager::Update() {
    TimersState& state = State();
    // A second manager, for as long as it exists, must not step the registry too, or timers would
    // advance twice in a frame.
    if (state.m_instance.Get() != this || state.m_bPaused) {
        return;
    }
    state.m_Timers.Step(engine::Time::DeltaTime());
}

void TimersManager::OnApplicationPause(bool paused) {
    TimersState& state = State();
    if (state.m_instance.Get() == this) {
        state.m_bPaused = paused;
    }
}

}  // namespace Railwick
