/*
 * Turns each report that changes something into one round of calls: compare, store, call the
 * components, raise the event. The value is stored before anyone is called, so callbacks read the
 * new state, and one that repeats the same report returns at once.
 */
#include "platform/engine/app/ApplicationState.h"

#include "platform/engine/core/ComponentCalls.h"
#include "platform/engine/core/FrameCalls.h"
#include "platform/engine/events/InvokeGuarded.h"

namespace engine {
namespace {

template <class Deliver>
void DeliverToComponents(FrameCalls& components, Deliver deliver) {
    for (const Ref<Component>& handle : components.LiveComponents()) {
        // Resolved just before its call, because a component called earlier in the walk may have
        // destroyed this one.
        if (Component* component = handle.Get()) {
            deliver(*component);
        }
    }
}

}  // namespace

// Only a reference to the FrameCalls is kept, so it must outlive this object.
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
    InvokeGuarded(pauseChanged, "A listener of the application's pause", paused);
}

void ApplicationState::SetFocused(bool focused) {
    if (focused_ == focused) {
        return;
    }
    focused_ = focused;
    DeliverToComponents(components_, [focused](Component& component) {
        ComponentCalls::OnApplicationFocus(component, focused);
    });
    InvokeGuarded(focusChanged, "A listener of the application's focus change", focused);
}

void ApplicationState::Quit() {
    if (quitting_) {
        return;
    }
    // Set before the delivery: a component that calls Quit from OnApplicationQuit would otherwise
    // start the round again without end.
    quitting_ = true;
    DeliverToComponents(components_,
                        [](Component& component) { ComponentCalls::OnApplicationQuit(component); });
    InvokeGuarded(quitting, "A listener of the application's quit");
}

}  // namespace engine
