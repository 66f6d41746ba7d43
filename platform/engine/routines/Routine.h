#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineState;

// A routine: a coroutine that a behaviour runs across frames.
//
//     Routine Door::OpenSlowly() {
//         while (angle_ < 90.0f) {
//             angle_ += 90.0f * Time::DeltaTime();
//             co_await NextFrame{};
//         }
//         co_await WaitForSeconds{2.0f};
//         co_await Close();              // runs another routine as a part of this one
//     }
//     ...
//     opening_ = StartRoutine(OpenSlowly());
//
// A Routine does nothing until it is started (Behaviour::StartRoutine) or awaited by a running
// routine; from then it runs at once up to its first wait. The waits are in routines/Waits.h.
// The behaviour that started it owns it: the routine ends when the behaviour's object is deactivated
// or destroyed (not when the behaviour is merely disabled), or by StopRoutine and StopAllRoutines,
// and its frame is freed then. A routine is therefore never resumed after its owner died, and member
// routines of the owning behaviour may use `this` freely. Pass arguments by value: a routine outlives
// the call that made it. Write routines as functions or member functions, not as capturing lambdas:
// a lambda's captures live in the lambda object, which is gone long before the routine ends.
// An exception that leaves a routine ends it (and the routines that await it) with a logged error.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one, which goes on when it ends.
    [[nodiscard]] bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

    // Hands the frame to the scheduler that runs it.
    [[nodiscard]] Handle Release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) noexcept : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    // The started routine this frame runs for (itself, or the outermost routine that awaits it).
    RoutineState* root = nullptr;
    // The routine that awaits this one, resumed when it ends.
    Handle parent;
    std::exception_ptr error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

}  // namespace engine
