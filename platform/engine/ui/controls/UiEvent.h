#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/events/Event.h"
#include "platform/engine/events/InvokeGuarded.h"

namespace engine {

// A control's listener list (a button's click, a toggle's change): listeners run in the order they were
// added; one that throws is logged and ends that raise. Adding gives what the engine's events give for a
// subscription, so a listener is removed the way an event's handler is.
template <class... Args>
class UiEvent {
public:
    using Listener = Action<Args...>;

    auto AddListener(Listener listener) { return event_.Subscribe(std::move(listener)); }
    template <class C, detail::MemberFunctionPointer M>
    auto AddListener(C* object, M method) {
        return event_.Subscribe(object, method);
    }
    bool RemoveListener(const Listener& listener) { return event_.Unsubscribe(listener); }
    template <class C, detail::MemberFunctionPointer M>
    bool RemoveListener(C* object, M method) {
        return event_.Unsubscribe(object, method);
    }
    void RemoveAllListeners() { event_.Clear(); }
    [[nodiscard]] std::size_t ListenerCount() const { return event_.Count(); }

    void Invoke(std::type_identity_t<Args>... args) const {
        InvokeGuarded(event_, "A UI listener", std::forward<Args>(args)...);
    }

private:
    Event<Args...> event_;
};

}  // namespace engine
