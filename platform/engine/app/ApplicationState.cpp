#include "platform/engine/app/ApplicationState.h"

#include <fmt/format.h>

#include "platform/engine/core/ComponentCalls.h"
#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/core/FrameCalls.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

template <class Deliver>
void DeliverToComponents(FrameCalls& components, Deliver deliver) {
    for (const Ref<Component>& handle : components.LiveComponents()) {
        if (Component* component = handle.Get()) {
            deliver(*component);
        }
    }
}

template <class... Args>
void RaiseGuarded(const Event<Args...>& event, const char* what, Args... args) {
    try {
        event.Invoke(args...);
    } catch (...) {
        Debug::LogError(
            fmt::format("A listener of the application's {} failed: {}", what, DescribeCurrentException()));
    }
}

}  // namespace

ApplicationState::ApplicationState(Identity identity, FrameCalls& components)
    : identity_(std::move(identity)), components_(components) {}

void ApplicationState::SetPaused(bool paused) {
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    DeliverToComponents(components_, [paused](Component& component) {
        ComponentCalls::OnApplicationPause(component, paused);
    });
    RaiseGuarded(pauseChanged, "pause", paused);
}

void ApplicationState::SetFocused(bool focused) {
    if (focused_ == focused) {
        return;
    }
    focused_ = focused;
    DeliverToComponents(components_, [focused](Component& component) {
        ComponentCalls::OnApplicationFocus(component, focused);
    });
    RaiseGuarded(focusChanged, "focus change", focused);
}

void ApplicationState::Quit() {
    if (quitting_) {
        return;
    }
    quitting_ = true;
    DeliverToComponents(components_,
                        [](Component& component) { ComponentCalls::OnApplicationQuit(component); });
    RaiseGuarded(quitting, "quit");
}

}  // namespace engine
