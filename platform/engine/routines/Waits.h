#pragma once

#include <functional>

#include "platform/engine/routines/Routine.h"

// What a routine can wait for: `co_await WaitForSeconds{1.5f};`. Besides these, a routine can await
// another Routine (run as its part) or a RoutineHandle (the end of a routine started elsewhere).
namespace engine {

// Game seconds (scaled by the time scale): resumes in the first frame whose game time since the wait
// began reaches the wait, after Update. Even a wait of 0 lasts until the next frame.
class WaitForSeconds {
public:
    explicit WaitForSeconds(double seconds) noexcept : seconds_(seconds) {}
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

// As WaitForSeconds, in real seconds (unaffected by the time scale).
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(double seconds) noexcept : seconds_(seconds) {}
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

// Resumes in the next frame, after Update.
struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the render hooks (the next frame's end when already there).
struct WaitForEndOfFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step's FixedUpdate calls; frames that owe no fixed step do not resume it.
struct WaitForFixedUpdate {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise it is tested once a frame, after Update,
// from the next frame on. A condition that throws ends the routine with a logged error.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    [[nodiscard]] bool await_ready() const { return !condition_ || condition_(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

// Waits as long as the condition holds.
class WaitWhile : public WaitUntil {
public:
    explicit WaitWhile(std::function<bool()> condition)
        : WaitUntil([condition = std::move(condition)] { return !condition || !condition(); }) {}
};

}  // namespace engine
