#pragma once

#include <string_view>
#include <type_traits>

#include "platform/engine/events/Event.h"

namespace engine {

namespace detail {
// Logs "<handlers> failed: <reason>" for the exception being handled.
void LogHandlerFailure(std::string_view handlers);
}  // namespace detail

// Raises an event for the engine, which must go on whatever its handlers do: a handler that throws ends
// the raise and is logged as "<handlers> failed: <reason>".
//
//     InvokeGuarded(sceneLoaded, "A scene event handler", scene, mode);
template <class... Args>
void InvokeGuarded(const Event<Args...>& event, std::string_view handlers,
                   std::type_identity_t<Args>... args) {
    try {
        event.Invoke(args...);
    } catch (...) {
        detail::LogHandlerFailure(handlers);
    }
}

}  // namespace engine
