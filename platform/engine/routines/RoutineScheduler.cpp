/*
 * Runs started routines across frames, each in a reusable slot. A routine runs until it waits,
 * which puts a ticket in the list for that kind of wait; the three resume calls serve those lists
 * at their stage of the frame and then wake routines whose awaited routine has ended. Handles and
 * tickets pair a slot with a number that is renewed, so outdated ones simply find nothing. Finish
 * is where a started routine's frame is freed.
 */
#include "platform/engine/routines/RoutineScheduler.h"

#include <exception>
#include <fmt/format.h>
#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/time/FrameClock.h"

namespace engine {
namespace {

// Frame deltas summed in floating point fall a hair short of round totals (ten 0.1 s frames make
// 0.9999999999999999 s); a wait this close to its end is over.
constexpr double kWaitTolerance = 1e-6;

}  // namespace

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : states_) {
        if (state->id != 0) {
            Finish(*state);
        }
    }
}

// Release makes this function responsible for the frame, so the refusal below must destroy it.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const Routine::Handle frame = routine.Release();
    if (!frame) {
        return {};
    }
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.destroying_) {
        Debug::LogError(fmt::format("Routine couldn't be started because the game object '{}' is inactive!",
                                    owner.GetGameObject().Name()));
        frame.destroy();
        return {};
    }
    RoutineState& state = AcquireSlot();
    state.id = ++lastId_;
    state.owner = &owner;
    state.ownerLifetime = owner.Lifetime();
    state.root = frame;
    state.leaf = frame;
    // Routine::await_suspend copies this pointer to awaited children, which is how a nested frame
    // reaches the state.
    frame.promise().root = &state;
    ++owner.routineCount_;
    // Taken before Resume, which may run the routine to its end and reset the id to 0. The caller
    // then gets a handle that finds nothing.
    const RoutineHandle handle(state.slot, state.id);
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
    RoutineState* state = Find(handle);
    // An owner can stop only its own routines; a handle to another's is ignored.
    if (state != nullptr && state->owner == &owner) {
        Stop(*state);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) {
        return;
    }
    // Finishing may start routines (from destructors in the frames), so the size is read each time.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // The reference survives growth of states_, which holds the states by pointer.
        RoutineState& state = *states_[i];
        if (state.id != 0 && state.owner == &owner) {
            Stop(state);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return Find(handle) != nullptr;
}

void RoutineScheduler::ResumeAfterFixedStep() {
    fixedStepWaits_.Serve([this](const RoutineTicket& wait) { return ServeStepWait(wait); });
    ResumeReady();
}

// The flag is cleared before the pass, so a routine that ends during it sets the flag again for
// the next one. An outdated wait may stay listed until then, but is not resumed.
void RoutineScheduler::ResumeAfterUpdate() {
    // Most waits are for time that has not come; while no routine has ended they are known to be
    // current and are kept without looking their routine up.
    const bool lookAtEvery = std::exchange(waitsMayBeStale_, false);
    frameWaits_.Serve([this, lookAtEvery](const FrameWait& wait) {
        if (!lookAtEvery && ClearlyNotDue(wait)) {
            return false;
        }
        // Must come before Judge: the condition of an ended routine may have gone with its frame.
        RoutineState* state = Find(wait.routine);
        if (state == nullptr) {
            return true;
        }
        switch (Judge(wait, *state)) {
            case Verdict::KeepWaiting:
                return false;
            case Verdict::Resume:
                Resume(*state);
                return true;
            case Verdict::Fail:
                Stop(*state);
                return true;
        }
        return true;
    });
    ResumeReady();
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    endOfFrameWaits_.Serve([this](const RoutineTicket& wait) { return ServeStepWait(wait); });
    ResumeReady();
}

// The due time is absolute: 2 s asked for at 10.0 s is due at 12.0 s.
void RoutineScheduler::WaitForScaledTime(RoutineState& routine, double seconds) {
    AddFrameWait(routine, FrameWaitKind::ScaledTime, clock_.FrameTime() + seconds, nullptr);
}

void RoutineScheduler::WaitForRealTime(RoutineState& routine, double seconds) {
    AddFrameWait(routine, FrameWaitKind::RealTime, clock_.UnscaledTime() + seconds, nullptr);
}

void RoutineScheduler::WaitForNextFrame(RoutineState& routine) {
    AddFrameWait(routine, FrameWaitKind::NextFrame, 0.0, nullptr);
}

// Only the address is stored, so the function must outlive the wait.
void RoutineScheduler::WaitForCondition(RoutineState& routine, const std::function<bool()>& condition) {
    AddFrameWait(routine, FrameWaitKind::Condition, 0.0, &condition);
}

void RoutineScheduler::WaitForFixedStep(RoutineState& routine) {
    fixedStepWaits_.Add(NewTicket(routine));
}

void RoutineScheduler::WaitForEndOfFrame(RoutineState& routine) {
    endOfFrameWaits_.Add(NewTicket(routine));
}

// False means there is nothing to wait for: the target has ended, or it is the routine itself,
// which could never wake itself.
bool RoutineScheduler::WaitForRoutine(RoutineState& routine, RoutineHandle awaited) {
    RoutineState* target = Find(awaited);
    if (target == nullptr || target == &routine) {
        return false;
    }
    target->waiters.push_back(NewTicket(routine));
    return true;
}

// The slot number is the state's index in states_, and both Find overloads rely on that.
RoutineState& RoutineScheduler::AcquireSlot() {
    if (!freeSlots_.empty()) {
        const std::uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return *states_[slot];
    }
    auto state = std::make_unique<RoutineState>();
    state->scheduler = this;
    state->slot = static_cast<std::uint32_t>(states_.size());
    states_.push_back(std::move(state));
    return *states_.back();
}

// If slot 3 held id 7 and was reused under id 12, the handle {3, 7} finds none.
RoutineState* RoutineScheduler::Find(RoutineHandle handle) const {
    if (handle.id_ == 0 || handle.slot_ >= states_.size()) {
        return nullptr;
    }
    RoutineState* state = states_[handle.slot_].get();
    return state->id == handle.id_ ? state : nullptr;
}

RoutineState* RoutineScheduler::Find(RoutineTicket ticket) const {
    if (ticket.slot >= states_.size()) {
        return nullptr;
    }
    RoutineState* state = states_[ticket.slot].get();
    return state->id != 0 && state->ticket == ticket.ticket ? state : nullptr;
}

// Replaces the routine's current ticket, so an earlier wait of the same routine no longer
// resolves.
RoutineTicket RoutineScheduler::NewTicket(RoutineState& routine) {
    routine.ticket = ++lastTicket_;
    return {routine.slot, routine.ticket};
}

void RoutineScheduler::AddFrameWait(RoutineState& routine, FrameWaitKind kind, double due,
                                    const std::function<bool()>* condition) {
    frameWaits_.Add({NewTicket(routine), kind, clock_.FrameCount(), due, condition});
}

// A cheap first look that touches neither the routine nor the condition. False only means that
// Judge must decide: a wait of 0 s is not held back here, though Judge still keeps it for its
// first frame.
bool RoutineScheduler::ClearlyNotDue(const FrameWait& wait) const noexcept {
    switch (wait.kind) {
        case FrameWaitKind::ScaledTime:
            return clock_.FrameTime() + kWaitTolerance < wait.due;
        case FrameWaitKind::RealTime:
            return clock_.UnscaledTime() + kWaitTolerance < wait.due;
        case FrameWaitKind::NextFrame:
        case FrameWaitKind::Condition:
            return wait.beganInFrame >= clock_.FrameCount();
    }
    return false;
}

RoutineScheduler::Verdict RoutineScheduler::Judge(const FrameWait& wait, const RoutineState& routine) const {
    // A wait begun in frame 40 is judged from frame 41 on, so even a wait of 0 s gives up the rest
    // of its frame.
    if (wait.beganInFrame >= clock_.FrameCount()) {
        return Verdict::KeepWaiting;
    }
    switch (wait.kind) {
        case FrameWaitKind::NextFrame:
            return Verdict::Resume;
        case FrameWaitKind::ScaledTime:
            // With due at 12.0, a clock of 11.9999995 is within the tolerance and resumes, while
            // 11.99 keeps waiting.
            return clock_.FrameTime() + kWaitTolerance >= wait.due ? Verdict::Resume : Verdict::KeepWaiting;
        case FrameWaitKind::RealTime:
            return clock_.UnscaledTime() + kWaitTolerance >= wait.due ? Verdict::Resume
                                                                      : Verdict::KeepWaiting;
        case FrameWaitKind::Condition:
            try {
                return (*wait.condition)() ? Verdict::Resume : Verdict::KeepWaiting;
            } catch (...) {
                // The stored pointer may outlive its component, so the lifetime is checked before
                // it is used.
                const Component* owner = routine.ownerLifetime.expired() ? nullptr : routine.owner;
                Debug::LogError(fmt::format("A routine of '{}' stopped: its wait condition failed: {}",
                                            owner ? owner->GetGameObject().Name() : std::string("?"),
                                            DescribeCurrentException()));
                return Verdict::Fail;
            }
    }
    return Verdict::Resume;
}

// Always done with the wait: an outdated ticket is dropped just like a served one.
bool RoutineScheduler::ServeStepWait(const RoutineTicket& wait) {
    if (RoutineState* state = Find(wait)) {
        Resume(*state);
    }
    return true;
}

void RoutineScheduler::Resume(RoutineState& routine) {
    // Resuming a coroutine that is not suspended is undefined, so a call from within its own run
    // does nothing.
    if (routine.running) {
        return;
    }
    if (routine.stopRequested || routine.ownerLifetime.expired()) {
        Finish(routine);
        return;
    }
    // Outdates the wait that led here before the routine runs and can begin a new one.
    routine.ticket = ++lastTicket_;
    routine.running = true;
    // The leaf is the innermost awaited frame; resuming the root instead would skip past the child
    // it awaits.
    routine.leaf.resume();
    routine.running = false;
    // A stop asked for during the run takes effect now that the frame is suspended. The root is
    // tested, since the end of a nested routine only returns control to its parent.
    if (routine.stopRequested || routine.root.done()) {
        Finish(routine);
    }
}

// A running frame cannot be destroyed, so the stop is noted for Resume to carry out.
void RoutineScheduler::Stop(RoutineState& routine) {
    if (routine.running) {
        routine.stopRequested = true;
    } else {
        Finish(routine);
    }
}

void RoutineScheduler::Finish(RoutineState& routine) {
    const Routine::Handle frame = std::exchange(routine.root, {});
    routine.leaf = {};
    // A routine stopped midway is not done and has no error to report. The copied pointer keeps
    // the exception alive.
    const std::exception_ptr error = frame.done() ? frame.promise().error : nullptr;
    Component* owner = routine.ownerLifetime.expired() ? nullptr : routine.owner;
    if (owner != nullptr) {
        --owner->routineCount_;
    }
    if (error) {
        Debug::LogError(fmt::format("A routine of '{}' failed: {}",
                                    owner ? owner->GetGameObject().Name() : std::string("?"),
                                    DescribeException(error)));
    }
    // From here handles to this routine find nothing, and the slot counts as free.
    routine.id = 0;
    routine.ticket = ++lastTicket_;
    routine.owner = nullptr;
    routine.ownerLifetime.reset();
    routine.stopRequested = false;
    waitsMayBeStale_ = true;
    // Waiters are queued, not resumed here, so a chain of endings does not nest calls; ResumeReady
    // wakes them.
    ready_.insert(ready_.end(), routine.waiters.begin(), routine.waiters.end());
    routine.waiters.clear();
    freeSlots_.push_back(routine.slot);
    // Last: the frame's destructors may run code that starts routines, which may take this slot.
    frame.destroy();
}

void RoutineScheduler::ResumeReady() {
    while (!ready_.empty()) {
        // Resuming may end further routines and add to ready_, so a separate batch is walked. If C
        // awaits B and B awaits A, the end of A wakes B in one batch and the end of B wakes C in
        // the next, within the same call.
        readyBatch_.swap(ready_);
        for (const RoutineTicket& ticket : readyBatch_) {
            if (RoutineState* state = Find(ticket)) {
                Resume(*state);
            }
        }
        readyBatch_.clear();
    }
}

}  // namespace engine
