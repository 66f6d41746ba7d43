#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/events/Delegate.h"

namespace engine {

// An ordered multicast list of actions, like the language's events.
//
// A raise calls the handlers subscribed when it began, in subscription order: a handler that subscribes or
// unsubscribes during the raise changes the next raise, not this one. A handler whose object has been
// deleted (even by an earlier handler of the same raise) is skipped and then dropped from the list.
//
// Subscribing, unsubscribing and raising are safe from any thread; the handlers run on the raising thread,
// outside the event's lock, so they may subscribe, unsubscribe or raise again. The list is shared
// copy-on-write, so a raise allocates nothing.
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

    // An empty handler is ignored; the same handler may be subscribed more than once.
    void Subscribe(Handler handler) {
        if (!handler) {
            return;
        }
        const std::scoped_lock lock(mutex_);
        auto next = Copy();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }
    template <class C, detail::MemberFunctionPointer M>
    void Subscribe(C* object, M method) {
        Subscribe(Handler::Bind(object, method));
    }

    // Removes the most recently added handler equal to this one; false when there was none.
    bool Unsubscribe(const Handler& handler) {
        const std::scoped_lock lock(mutex_);
        if (!handlers_) {
            return false;
        }
        const auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (found == handlers_->rend()) {
            return false;
        }
        const auto index = std::distance(found, handlers_->rend()) - 1;
        auto next = Copy();
        next->erase(next->begin() + index);
        Publish(std::move(next));
        return true;
    }
    template <class C, detail::MemberFunctionPointer M>
    bool Unsubscribe(C* object, M method) {
        return Unsubscribe(Handler::Bind(object, method));
    }

    Event& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Unsubscribe(handler);
        return *this;
    }

    void Invoke(Args... args) const {
        const auto snapshot = Snapshot();
        if (!snapshot) {
            return;
        }
        bool sawDeadHandler = false;
        for (const Handler& handler : *snapshot) {
            if (handler.IsAlive()) {
                handler(args...);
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
        return static_cast<std::size_t>(
            std::count_if(snapshot->begin(), snapshot->end(), [](const Handler& h) { return h.IsAlive(); }));
    }
    [[nodiscard]] bool Empty() const { return Count() == 0; }
    [[nodiscard]] bool Contains(const Handler& handler) const {
        const auto snapshot = Snapshot();
        return snapshot && std::find(snapshot->begin(), snapshot->end(), handler) != snapshot->end();
    }

private:
    using List = std::vector<Handler>;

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

    // Dropping dead handlers changes nothing a caller can see, so a const raise may do it.
    void PruneDeadHandlers() const {
        const std::scoped_lock lock(mutex_);
        if (!handlers_) {
            return;
        }
        auto next = Copy();
        std::erase_if(*next, [](const Handler& h) { return !h.IsAlive(); });
        Publish(std::move(next));
    }

    mutable std::mutex mutex_;
    mutable std::shared_ptr<const List> handlers_;
};

}  // namespace engine
