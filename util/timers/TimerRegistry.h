#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/events/Delegate.h"
#include "util/timers/Timer.h"
#include "util/timers/TimerOwner.h"

namespace Railwick {

// The live timers, each under its own registration (so one owner may hold several), kept in the order they
// were registered. Timers are found by their action, two actions being equal when they call the same
// method on the same object. Main thread only.
class TimerRegistry {
public:
    void Add(TimerOwner owner, Timer timer);
    // Removes the first timer of this action; false when there is none.
    bool Remove(const engine::Action<>& action);
    // The first timer of this action, or null. Valid until the next registration, removal or step.
    [[nodiscard]] Timer* Find(const engine::Action<>& action);
    [[nodiscard]] std::size_t Count() const noexcept { return entries_.size() - removedCount_; }

    // One frame: every timer registered before the step whose owner lives advances by `deltaTime`, then
    // timers whose owner is gone or that are done leave. Actions called here may add and remove timers: one
    // added waits for the next step, one removed is not advanced any more.
    void Step(float deltaTime);

private:
    // What a step reads of an entry comes first: the owner's lifetime, the flag, the timer's numbers and
    // its action's target, all in the entry's first cache line, which the alignment keeps whole.
    struct alignas(64) Entry {
        TimerOwner owner;
        bool removed = false;
        Timer timer;
    };

    [[nodiscard]] Entry* FindEntry(const engine::Action<>& action);
    void MarkRemoved(Entry& entry) noexcept;
    void DropRemoved();

    // Contiguous, so a step walks the timers without chasing pointers. While a step runs nothing is
    // erased, only marked, so positions stay put under the actions it calls; the step sweeps at its end.
    std::vector<Entry> entries_;
    std::size_t removedCount_ = 0;
    bool stepping_ = false;
};

}  // namespace Railwick
