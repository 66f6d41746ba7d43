#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/routines/Routine.h"

namespace engine {

class Component;
class RoutineScheduler;

// Names one wait of one routine: stale once the routine has moved on (or ended).
struct RoutineTicket {
    std::uint32_t slot = 0;
    std::uint64_t ticket = 0;
};

// The scheduler's record of one started routine; the scheduler owns it and its coroutine frames.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    // 0 while the slot is free.
    std::uint64_t id = 0;
    // Changes with every wait, so a wait list entry from an earlier wait is recognised as stale.
    std::uint64_t ticket = 0;
    Component* owner = nullptr;
    std::weak_ptr<const void> ownerLifetime;
    // The outermost frame (owned) and the innermost one, which the next resume continues.
    Routine::Handle root;
    Routine::Handle leaf;
    bool running = false;
    bool stopRequested = false;
    // Routines that await this one's end.
    std::vector<RoutineTicket> waiters;
};

}  // namespace engine
