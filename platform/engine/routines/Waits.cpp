/*
 * Turns each co_await on a wait into a call on the scheduler that runs the routine, reached
 * through the state its promise's root points to.
 */
#include "platform/engine/routines/Waits.h"

#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/routines/RoutineState.h"

namespace engine {
namespace {

RoutineState& StateOf(Routine::Handle routine) {
    return *routine.promise().root;
}

template <class Wait>
void WaitWith(Routine::Handle routine, Wait wait) {
    RoutineState& state = StateOf(routine);
    (state.scheduler->*wait)(state);
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.scheduler->WaitForScaledTime(state, seconds_);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.scheduler->WaitForRealTime(state, seconds_);
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    WaitWith(routine, &RoutineScheduler::WaitForNextFrame);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle routine) const {
    WaitWith(routine, &RoutineScheduler::WaitForEndOfFrame);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle routine) const {
    WaitWith(routine, &RoutineScheduler::WaitForFixedStep);
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    // The scheduler's FrameWait has a pointer to a condition, not a copy, so this one must outlive
    // the wait. It does in a co_await expression, where the awaiter is kept in the suspended
    // coroutine's frame.
    state.scheduler->WaitForCondition(state, condition_);
}

bool RoutineHandle::await_suspend(Routine::Handle awaiting) const {
    RoutineState& state = StateOf(awaiting);
    // Returning false resumes the awaiting routine at once, so awaiting a routine that has already
    // ended doesn't suspend it.
    return state.scheduler->WaitForRoutine(state, *this);
}

}  // namespace engine
