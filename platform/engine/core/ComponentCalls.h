#pragma once

#include <exception>

#include "platform/engine/core/Component.h"

namespace engine {

// The engine's only way into a component's steps. A step that throws is logged with the object and
// step it came from, and the engine goes on. Inline: the frame's loops call these for every component.
class ComponentCalls {
public:
    ComponentCalls() = delete;

    static void Awake(Component& c) {
        Guarded(c, "Awake", [&c] { c.Awake(); });
    }
    static void OnEnable(Component& c) {
        Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
    }
    static void Start(Component& c) {
        Guarded(c, "Start", [&c] { c.Start(); });
    }
    static void FixedUpdate(Component& c) {
        Guarded(c, "FixedUpdate", [&c] { c.FixedUpdate(); });
    }
    static void Update(Component& c) {
        Guarded(c, "Update", [&c] { c.Update(); });
    }
    static void LateUpdate(Component& c) {
        Guarded(c, "LateUpdate", [&c] { c.LateUpdate(); });
    }
    static void OnDisable(Component& c) {
        Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    static void OnDestroy(Component& c) {
        Guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
    }
    static void OnApplicationPause(Component& c, bool paused) {
        Guarded(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
    }
    static void OnApplicationFocus(Component& c, bool focused) {
        Guarded(c, "OnApplicationFocus", [&c, focused] { c.OnApplicationFocus(focused); });
    }
    static void OnApplicationQuit(Component& c) {
        Guarded(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); });
    }

private:
    template <class Step>
    static void Guarded(Component& component, const char* stepName, Step&& step) noexcept {
        try {
            step();
        } catch (...) {
            LogFailure(component, stepName, std::current_exception());
        }
    }

    static void LogFailure(const Component& component, const char* stepName,
                           const std::exception_ptr& error) noexcept;
};

}  // namespace engine
