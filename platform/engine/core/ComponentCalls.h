#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// The engine's only way into a component's steps. A step that throws is logged with the object and
// step it came from, and the engine goes on.
class ComponentCalls {
public:
    ComponentCalls() = delete;

    static void Awake(Component& component);
    static void OnEnable(Component& component);
    static void Start(Component& component);
    static void FixedUpdate(Component& component);
    static void Update(Component& component);
    static void LateUpdate(Component& component);
    static void OnDisable(Component& component);
    static void OnDestroy(Component& component);
    static void OnApplicationPause(Component& component, bool paused);
    static void OnApplicationFocus(Component& component, bool focused);
    static void OnApplicationQuit(Component& component);
};

}  // namespace engine
