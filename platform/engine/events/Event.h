#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/events/Delegate.h"
#include "platform/engine/events/Subscription.h"

namespace engine {

namespace detail {

// A callable that would become a new delegate on the way in, so that it matches no subscription.
template <class F, class... Args>
concept UnmatchableHandler = CallableAs<F, void, Args...> && !FunctionPointer<std::decay_t<F>>;

}  // namespace detail

// An ordered multicast list of actions, like the language's events. What it guarantees:
// - A raise calls the handlers subscribed when it began, in subscription order; subscribing or
//   unsubscribing during a raise changes the next raise, not this one.
// - A handler whose engine object has been deleted, even by an earlier handler of the same raise, is not
//   called, and is dropped from the list.
// - An exception from a handler ends the raise and reaches the raiser (InvokeGuarded logs it instead).
// - Unsubscribing takes only what it can match: the Subscription that `+=` returned, or a delegate equal
//   to a subscribed one (the same method on the same object, the same function, a copy of the subscribed
//   delegate). `event -= [] { ... }` does not compile: the lambda would be a new delegate, equal to none.
// - The list has its own lock: subscribing, unsubscribing and raising on several threads never corrupt
//   it, and a raise allocates nothing (the list is shared copy-on-write). The handlers run on the raising
//   thread, outside the lock, so they may subscribe, unsubscribe or raise again. That is all it does for
//   threads: handlers bound to engine objects are raised on the main thread only (see core/Object.h), and
//   an unsubscribe does not wait for a raise under way on another thread, which may still call the handler.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    Event() = default;
    Event(const Event& other) : handlers_(other.Snapshot()) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            auto copied = other.Snapshot();
            const std::scoped_lock lock(mutex_);
            handlers_ = std::move(copied);
        }
        return *this;
    }
    ~Event() = default;

    // An empty handler is ignored (and gets an empty token); the same handler may be subscribed more than
    // once, each time with its own token.
    Subscription Subscribe(Handler handler) {
        if (!handler) {
            return {};
        }
        const Subscription token = Subscription::Next();
        const std::scoped_lock lock(mutex_);
        auto next = Copy();
        next->push_back(Entry{std::move(handler), token});
        handlers_ = std::move(next);
        return token;
    }
    template <class C, detail::MemberFunctionPointer M>
    Subscription Subscribe(C* object, M method) {
        return Subscribe(Handler::Bind(object, method));
    }

    // Removes the subscription of this token; false when it is not (or no longer) in this event's list.
    bool Unsubscribe(Subscription token) {
        return RemoveLast([token](const Entry& entry) { return entry.token == token; });
    }
    // Removes the most recently added handler equal to this one; false when there was none.
    bool Unsubscribe(const Handler& handler) {
        return RemoveLast([&handler](const Entry& entry) { return entry.handler == handler; });
    }
    template <class C, detail::MemberFunctionPointer M>
    bool Unsubscribe(C* object, M method) {
        return Unsubscribe(Handler::Bind(object, method));
    }
    // A lambda or other callable cannot be unsubscribed: keep the token that `+=` returned, or subscribe
    // a bound method (Handler::Bind(this, &Class::Method)) and unsubscribe the same.
    template <detail::UnmatchableHandler<Args...> F>
    bool Unsubscribe(F&& callable) = delete;

    Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    Event& operator-=(Subscription token) {
        Unsubscribe(token);
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Unsubscribe(handler);
        return *this;
    }
    // See Unsubscribe: keep the token that `+=` returned, or subscribe a bound method.
    template <detail::UnmatchableHandler<Args...> F>
    Event& operator-=(F&& callable) = delete;

    void Invoke(Args... args) const {
        const auto snapshot = Snapshot();
        if (!snapshot) {
            return;
        }
        bool sawDeadHandler = false;
        for (const Entry& entry : *snapshot) {
            if (entry.handler.IsAlive()) {
                entry.handler(args...);
            } else {
                sawDeadHandler = true;
            }
        }
        if (sawDeadHandler) {
            PruneDeadHandlers();
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    void Clear() {
        const std::scoped_lock lock(mutex_);
        handlers_.reset();
    }

    // Handlers that would still be called: those whose object was deleted do not count.
    [[nodiscard]] std::size_t Count() const {
        const auto snapshot = Snapshot();
        if (!snapshot) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(snapshot->begin(), snapshot->end(),
                                                      [](const Entry& e) { return e.handler.IsAlive(); }));
    }
    [[nodiscard]] bool Empty() const { return Count() == 0; }
    [[nodiscard]] bool Contains(const Handler& handler) const {
        const auto snapshot = Snapshot();
        return snapshot && std::any_of(snapshot->begin(), snapshot->end(),
                                       [&handler](const Entry& e) { return e.handler == handler; });
    }

private:
    struct Entry {
        Handler handler;
        Subscription token;
    };
    using List = std::vector<Entry>;

    [[nodiscard]] std::shared_ptr<const List> Snapshot() const {
        const std::scoped_lock lock(mutex_);
        return handlers_;
    }

    // Both under the lock: the list in force is never changed in place, since raises may be reading it.
    [[nodiscard]] std::shared_ptr<List> Copy() const {
        return handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
    }
    void Publish(std::shared_ptr<List> next) const {
        if (next->empty()) {
            handlers_.reset();
        } else {
            handlers_ = std::move(next);
        }
    }

    template <class Matches>
    bool RemoveLast(const Matches& matches) {
        const std::scoped_lock lock(mutex_);
        if (!handlers_) {
            return false;
        }
        const auto found = std::find_if(handlers_->rbegin(), handlers_->rend(), matches);
        if (found == handlers_->rend()) {
            return false;
        }
        const auto index = std::distance(found, handlers_->rend()) - 1;
        auto next = Copy();
        next->erase(next->begin() + index);
        Publish(std::move(next));
        return true;
    }

    // Dropping dead handlers changes nothing a caller can see, so a const raise may do it.
    void PruneDeadHandlers() const {
        const std::scoped_lock lock(mutex_);
        if (!handlers_) {
            return;
        }
        auto next = Copy();
        std::erase_if(*next, [](const Entry& e) { return !e.handler.IsAlive(); });
        Publish(std::move(next));
    }

    mutable std::mutex mutex_;
    mutable std::shared_ptr<const List> handlers_;
};

}  // namespace engine
