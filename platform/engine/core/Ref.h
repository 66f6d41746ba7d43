#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "platform/engine/core/Object.h"

namespace engine {

// Raised when code reaches through a handle whose object has been destroyed.
class MissingReferenceError : public std::logic_error {
public:
    MissingReferenceError() : std::logic_error("The object of this reference has been destroyed") {}
};

// A weak handle on an engine object: it reads as null once the object is destroyed.
// Main thread only, like the objects it refers to (see Object.h).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): a null handle reads like null
    Ref(T* object)          // NOLINT(google-explicit-constructor)
        : object_(object),
          lifetime_(object ? static_cast<const Object*>(object)->Lifetime() : std::weak_ptr<const void>{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const noexcept { return lifetime_.expired() ? nullptr : object_; }
    // Reaching through a handle whose object is gone is a programming error, as in the engine this
    // stands in for; it throws rather than dereferencing null.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    void Reset() noexcept { *this = Ref{}; }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }

private:
    T& Checked() const {
        T* object = Get();
        if (object == nullptr) {
            throw MissingReferenceError();
        }
        return *object;
    }

    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

// The handle of the same object seen as a derived type, or null when it is not one.
template <class T, class U>
[[nodiscard]] Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
