#pragma once

#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/InvokeGuarded.h"

namespace engine {

// Sends a UI event to the components of an object that implement its handler, and finds such objects up
// a hierarchy. A behaviour takes part while it is active and enabled; a handler that throws is logged and
// the others still run.
//
//     ExecuteEvents::Execute(button, eventData, &IPointerClickHandler::OnPointerClick);
class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // Calls `method` on each taking part component of `target` that implements Handler; true when there
    // was one. Nothing for a null or inactive target.
    template <class Handler, class Data, class Arg>
    static bool Execute(GameObject* target, Data& eventData, void (Handler::*method)(Arg&)) {
        std::vector<std::pair<Ref<Component>, Handler*>> handlers;
        if (target == nullptr) {
            return false;
        }
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            Component& component = target->ComponentAt(i);
            if (auto* handler = dynamic_cast<Handler*>(&component);
                handler != nullptr && TakesPart(component)) {
                handlers.emplace_back(&component, handler);
            }
        }
        for (const auto& [component, handler] : handlers) {
            if (component.Get() == nullptr) {
                continue;
            }
            try {
                (handler->*method)(eventData);
            } catch (...) {
                detail::LogHandlerFailure("A UI event handler");
            }
        }
        return !handlers.empty();
    }

    // Sends the event to the first object from `root` up its parents that takes it; that object, or null.
    template <class Handler, class Data, class Arg>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& eventData, void (Handler::*method)(Arg&)) {
        GameObject* handler = GetEventHandler<Handler>(root);
        Execute(handler, eventData, method);
        return handler;
    }

    // Whether a component of the object takes part and implements Handler.
    template <class Handler>
    [[nodiscard]] static bool CanHandleEvent(const GameObject* object) {
        if (object == nullptr) {
            return false;
        }
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            if (dynamic_cast<Handler*>(&component) != nullptr && TakesPart(component)) {
                return true;
            }
        }
        return false;
    }

    // The first object from `root` up its parents that can handle the event; null when none can.
    template <class Handler>
    [[nodiscard]] static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* at = root; at != nullptr; at = at->Parent()) {
            if (CanHandleEvent<Handler>(at)) {
                return at;
            }
        }
        return nullptr;
    }

private:
    [[nodiscard]] static bool TakesPart(const Component& component) {
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) {
            return behaviour->IsActiveAndEnabled();
        }
        return component.GetGameObject().ActiveInHierarchy();
    }
};

}  // namespace engine
