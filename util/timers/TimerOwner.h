#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace Railwick {

// Who a timer runs for, held weakly so a timer never keeps its owner alive: the timer ends once the owner
// is gone. An engine object is watched through its lifetime token (gone once destroyed); any other owner
// is passed as a std::shared_ptr or std::weak_ptr and is gone once its last shared_ptr is released.
// A null owner is a missing one, and registering a timer for it does nothing.
class TimerOwner {
public:
    TimerOwner() = default;
    TimerOwner(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): owners are passed as they are
    TimerOwner(const engine::Object* object)  // NOLINT(google-explicit-constructor)
        : lifetime_(object != nullptr ? object->Lifetime() : std::weak_ptr<const void>{}) {}
    TimerOwner(const engine::Object& object) : lifetime_(object.Lifetime()) {}  // NOLINT
    template <class T>
    TimerOwner(const engine::Ref<T>& object) : TimerOwner(object.Get()) {}  // NOLINT
    template <class T>
    TimerOwner(const std::shared_ptr<T>& owner) : lifetime_(owner) {}  // NOLINT
    template <class T>
    TimerOwner(const std::weak_ptr<T>& owner) : lifetime_(owner) {}  // NOLINT

    [[nodiscard]] bool IsAlive() const noexcept { return !lifetime_.expired(); }

private:
    std::weak_ptr<const void> lifetime_;
};

}  // namespace Railwick
