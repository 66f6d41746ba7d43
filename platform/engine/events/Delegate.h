#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/core/Object.h"
#include "platform/engine/events/ThreadCheck.h"

namespace engine {

template <class Signature>
class Delegate;

namespace detail {

template <class T>
inline constexpr bool kIsDelegate = false;
template <class Signature>
inline constexpr bool kIsDelegate<Delegate<Signature>> = true;

template <class M>
struct MethodOwner;
// A member function pointer is `F K::*` with F a function type, whatever its qualifiers.
template <class F, class K>
struct MethodOwner<F K::*> {
    using Type = K;
};

template <class F>
concept MemberFunctionPointer = std::is_member_function_pointer_v<F>;

template <class F>
concept FunctionPointer = std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>;

template <class F>
concept NotMemberFunctionPointer = !MemberFunctionPointer<std::remove_cvref_t<F>>;

template <class T>
concept WatchableObject = std::derived_from<std::remove_const_t<T>, Object>;

// Anything but a delegate or a null literal that can be called with Args and gives something R takes.
template <class F, class R, class... Args>
concept CallableAs =
    !kIsDelegate<std::remove_cvref_t<F>> && !std::is_null_pointer_v<std::remove_cvref_t<F>> &&
    std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

// Room for any member function pointer of a class without virtual bases (two words on this ABI).
inline constexpr std::size_t kMethodStorage = 2 * sizeof(void*);

}  // namespace detail

// A callable value with identity, like the language's delegates: two delegates bound to the same method of
// the same object (or to the same function) compare equal, so they can be map keys and be revoked by an
// equal copy. A delegate made from a lambda or other callable equals only its own copies.
//
// Bound to an engine::Object, a delegate watches the object's lifetime: once it is deleted the delegate is
// no longer alive and calling it does nothing (and returns a default R). So does calling an empty delegate.
//
// Threads: a delegate bound to an engine object is called on the main thread only, as the object is used
// (see core/Object.h); a debug build ends the program when it is called elsewhere. A delegate bound to
// anything else, a function or a plain callable may be called on any thread that its target allows.
//
// Binding a method or a function allocates nothing; a callable is held in one shared allocation, so every
// copy is cheap.
template <class R, class... Args>
class Delegate<R(Args...)> {
    static_assert(std::is_void_v<R> || std::is_default_constructible_v<R>,
                  "a delegate returns a default value when its target is gone");

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): an empty delegate reads like null

    // From a function pointer (identity: the function) or any other callable (identity: this delegate and
    // its copies). Implicit, so that handlers read naturally: `event += [this] { ... };`.
    template <detail::CallableAs<R, Args...> F>
    Delegate(F&& callable) {  // NOLINT(google-explicit-constructor)
        using Stored = std::decay_t<F>;
        if constexpr (detail::FunctionPointer<Stored>) {
            const Stored function = callable;
            if (function != nullptr) {
                StoreMethod(function);
                invoker_ = &CallFunction<Stored>;
            }
        } else {
            auto holder = std::make_shared<Stored>(std::forward<F>(callable));
            object_ = holder.get();
            callable_ = std::move(holder);
            invoker_ = &CallCallable<Stored>;
        }
    }

    // `method` called on `object`. An object that is an engine::Object is watched for deletion.
    template <class C, detail::MemberFunctionPointer M>
    [[nodiscard]] static Delegate Bind(C* object, M method) {
        using Owner = typename detail::MethodOwner<M>::Type;
        using Target = std::conditional_t<std::is_const_v<C>, const Owner, Owner>;
        static_assert(std::is_invocable_r_v<R, M, Target*, Args...>, "the method does not fit this delegate");
        Delegate result;
        if (object == nullptr || method == nullptr) {
            return result;
        }
        Target* target = object;  // the method's own class, so a base or derived pointer binds the same
        // Constness was checked above; dropping it here keeps const and non-const binds of a method equal.
        result.object_ = const_cast<Owner*>(target);
        result.StoreMethod(method);
        result.invoker_ = &CallMethod<Owner, M>;
        result.Watch(object);
        return result;
    }

    // A callable that stops being called once `owner` is deleted; its identity is still its own.
    template <detail::WatchableObject Owner, detail::NotMemberFunctionPointer F>
    [[nodiscard]] static Delegate Bind(Owner* owner, F&& callable) {
        Delegate result{std::forward<F>(callable)};
        if (owner == nullptr) {
            return {};
        }
        result.Watch(owner);
        return result;
    }

    // Empty, or bound to something; says nothing about whether the target still lives.
    [[nodiscard]] explicit operator bool() const noexcept { return invoker_ != nullptr; }
    // Bound, and its watched object (if any) not yet deleted.
    [[nodiscard]] bool IsAlive() const noexcept {
        return invoker_ != nullptr && !(watches_ && lifetime_.expired());
    }
    // The bound object (or callable), for diagnostics; null for a function.
    [[nodiscard]] const void* Target() const noexcept { return object_; }

    R operator()(Args... args) const {
#ifndef NDEBUG
        if (watches_) {
            detail::RequireMainThreadForBoundCall();
        }
#endif
        if (!IsAlive()) {
            return DefaultResult();
        }
        return invoker_(*this, std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const {
        return (*this)(std::forward<Args>(args)...);
    }
    // A call during which this delegate may be replaced or destroyed by what it calls (a callback that
    // replaces itself): a held callable is kept alive to the end of the call, and nothing of the delegate is
    // read once its target runs. Unlike a call through a copy, it copies nothing for a method or a function.
    R InvokeWhileReplaceable(Args... args) const {
        if (callable_) {
            const std::shared_ptr<void> running = callable_;
            return (*this)(std::forward<Args>(args)...);
        }
        return (*this)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return Compare(a, b) == 0;
    }
    friend std::strong_ordering operator<=>(const Delegate& a, const Delegate& b) noexcept {
        return Compare(a, b) <=> 0;
    }

    [[nodiscard]] std::size_t Hash() const noexcept {
        const std::string_view methodBytes{reinterpret_cast<const char*>(method_.data()), method_.size()};
        std::size_t seed = std::hash<Invoker>{}(invoker_);
        for (const std::size_t part :
             {std::hash<void*>{}(object_), std::hash<std::string_view>{}(methodBytes)}) {
            seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6U) + (seed >> 2U);
        }
        return seed;
    }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);

    static R DefaultResult() {
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }

    template <class Pointer>
    void StoreMethod(Pointer pointer) noexcept {
        static_assert(sizeof(Pointer) <= detail::kMethodStorage && std::is_trivially_copyable_v<Pointer>);
        std::memcpy(method_.data(), &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    [[nodiscard]] Pointer LoadMethod() const noexcept {
        Pointer pointer;
        std::memcpy(&pointer, method_.data(), sizeof(Pointer));
        return pointer;
    }

    template <class C>
    void Watch(C* object) {
        if constexpr (detail::WatchableObject<C>) {
            lifetime_ = static_cast<const Object*>(object)->Lifetime();
            watches_ = true;
        }
    }

    template <class Function>
    static R CallFunction(const Delegate& self, Args&&... args) {
        return static_cast<R>(std::invoke(self.LoadMethod<Function>(), std::forward<Args>(args)...));
    }

    template <class Target, class M>
    static R CallMethod(const Delegate& self, Args&&... args) {
        return static_cast<R>(std::invoke(self.LoadMethod<M>(), static_cast<Target*>(self.object_),
                                          std::forward<Args>(args)...));
    }

    template <class Callable>
    static R CallCallable(const Delegate& self, Args&&... args) {
        return static_cast<R>(
            std::invoke(*static_cast<Callable*>(self.object_), std::forward<Args>(args)...));
    }

    // Identity: what is called (the invoker stands for the kind and type of target), on what, and for a
    // watched object which lifetime, so a new object at a dead one's address is a different target.
    static int Compare(const Delegate& a, const Delegate& b) noexcept {
        if (a.invoker_ != b.invoker_) {
            return std::less<Invoker>{}(a.invoker_, b.invoker_) ? -1 : 1;
        }
        if (a.object_ != b.object_) {
            return std::less<void*>{}(a.object_, b.object_) ? -1 : 1;
        }
        if (const int bytes = std::memcmp(a.method_.data(), b.method_.data(), a.method_.size()); bytes != 0) {
            return bytes;
        }
        if (a.lifetime_.owner_before(b.lifetime_)) {
            return -1;
        }
        return b.lifetime_.owner_before(a.lifetime_) ? 1 : 0;
    }

    // What a call reads comes first, so that it shares one cache line with whatever its holder reads
    // beside it; the lifetime, last, is read only for a watched object.
    Invoker invoker_ = nullptr;
    bool watches_ = false;
    void* object_ = nullptr;
    std::array<unsigned char, detail::kMethodStorage> method_{};
    std::shared_ptr<void> callable_;
    std::weak_ptr<const void> lifetime_;
};

// The parameterless action and its typed forms, the game's usual callbacks.
template <class... Args>
using Action = Delegate<void(Args...)>;

namespace detail {

template <class F>
struct PlainSignature;
template <class R, class... Args>
struct PlainSignature<R(Args...)> {
    using Type = R(Args...);
};
template <class R, class... Args>
struct PlainSignature<R(Args...) const> {
    using Type = R(Args...);
};
template <class R, class... Args>
struct PlainSignature<R(Args...) noexcept> {
    using Type = R(Args...);
};
template <class R, class... Args>
struct PlainSignature<R(Args...) const noexcept> {
    using Type = R(Args...);
};

}  // namespace detail

// A delegate whose signature is the method's own: `MakeDelegate(this, &Station::OnArrival)`.
template <class C, class F, class K>
requires std::is_function_v<F>
[[nodiscard]] auto MakeDelegate(C* object, F K::*method) {
    return Delegate<typename detail::PlainSignature<F>::Type>::Bind(object, method);
}

template <class R, class... Args>
[[nodiscard]] Delegate<R(Args...)> MakeDelegate(R (*function)(Args...)) {
    return Delegate<R(Args...)>{function};
}

}  // namespace engine

template <class Signature>
struct std::hash<engine::Delegate<Signature>> {
    std::size_t operator()(const engine::Delegate<Signature>& delegate) const noexcept {
        return delegate.Hash();
    }
};
