/*
 * Passes control between nested coroutines: awaiting a child records its parent and makes it the
 * root's leaf, and the child's end makes the parent the leaf again, so the scheduler can resume
 * the innermost frame directly.
 */
#include "platform/engine/routines/Routine.h"

#include "platform/engine/routines/RoutineState.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.parent = parent;
    child.root = parent.promise().root;
    if (child.root != nullptr) {
        child.root->leaf = handle_;
    }
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().error) {
        std::rethrow_exception(handle_.promise().error);
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) const noexcept {
    promise_type& promise = self.promise();
    // A started routine has no parent, so control returns to whoever resumed it, with the frame
    // suspended until it is destroyed.
    if (!promise.parent) {
        return std::noop_coroutine();
    }
    if (promise.root != nullptr) {
        promise.root->leaf = promise.parent;
    }
    return promise.parent;
}

}  // namespace engine
