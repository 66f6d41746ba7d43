/*
 * Steps the live timers in registration order within one vector, and removes them in two phases.
 * An entry is first marked and counted, then swept out: at once when no step runs, otherwise when
 * the step ends. Lookups skip marked entries, so a timer cleared by a running action can no longer
 * be found although its slot remains.
 */
#include "util/timers/TimerRegistry.h"

#include <algorithm>
#include <utility>

namespace Railwick {

void TimerRegistry::Add(TimerOwner owner, Timer timer) {
    entries_.push_back({std::move(owner), false, std::move(timer)});
}

bool TimerRegistry::Remove(const engine::Action<>& action) {
    Entry* entry = FindEntry(action);
    if (entry == nullptr) {
        return false;
    }
    MarkRemoved(*entry);
    if (!stepping_) {
        DropRemoved();
    }
    return true;
}

Timer* TimerRegistry::Find(const engine::Action<>& action) {
    Entry* entry = FindEntry(action);
    return entry != nullptr ? &entry->timer : nullptr;
}

TimerRegistry::Entry* TimerRegistry::FindEntry(const engine::Action<>& action) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return !entry.removed && entry.timer.Delegate() == action;
    });
    return found != entries_.end() ? &*found : nullptr;
}

// The entry must not be marked yet: marking one twice would raise removedCount_ by 2 for one slot
// and make Count() too low.
void TimerRegistry::MarkRemoved(Entry& entry) noexcept {
    entry.removed = true;
    ++removedCount_;
}

void TimerRegistry::DropRemoved() {
    if (removedCount_ == 0) {
        return;
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
    removedCount_ = 0;
}

void TimerRegistry::Step(float deltaTime) {
    stepping_ = true;
    // Fixed before the loop: with 3 entries, a timer added by an action lands at index 3, which
    // this step does not reach.
    const std::size_t registeredBefore = entries_.size();
    for (std::size_t i = 0; i < registeredBefore; ++i) {
        Entry* entry = &entries_[i];
        if (entry->removed) {
            continue;
        }
        if (!entry->owner.IsAlive()) {
            MarkRemoved(*entry);
            continue;
        }
        // Without a call no code of the game ran, so the entry is where it was and its owner still lives.
        const Timer::StepOutcome outcome = entry->timer.Step(deltaTime);
        if (outcome == Timer::StepOutcome::Waiting) {
            continue;
        }
        if (outcome == Timer::StepOutcome::Called) {
            // The action may have registered timers and so moved the entries, removed this one, or ended
            // its owner.
            entry = &entries_[i];
            if (entry->removed) {
                continue;
            }
            // A finite timer that has just made its last call is dropped by this step, not the
            // next.
            if (!entry->owner.IsAlive() || entry->timer.ShouldClear()) {
                MarkRemoved(*entry);
            }
            continue;
        }
        MarkRemoved(*entry);
    }
    stepping_ = false;
    DropRemoved();
}

}  // namespace Railwick
