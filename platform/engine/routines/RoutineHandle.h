#pragma once

#include <cstdint>

#include "platform/engine/routines/Routine.h"

namespace engine {

// Names a started routine, to stop it or to await its end (`co_await handle;` in another routine).
// An empty handle (a routine that could not start) awaits nothing; so does one that has ended.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;

    [[nodiscard]] explicit operator bool() const noexcept { return id_ != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

    [[nodiscard]] bool await_ready() const noexcept { return id_ == 0; }
    [[nodiscard]] bool await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t slot, std::uint64_t id) noexcept : slot_(slot), id_(id) {}

    std::uint32_t slot_ = 0;
    std::uint64_t id_ = 0;
};

}  // namespace engine
