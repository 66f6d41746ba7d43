#include "platform/engine/core/ComponentCalls.h"

#include <exception>
#include <fmt/format.h>

#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

template <class Step>
void Guarded(Component& component, const char* stepName, Step&& step) noexcept {
    try {
        step();
    } catch (const std::exception& exception) {
        Debug::LogError(fmt::format("{} of '{}' failed: {}", stepName, component.GetGameObject().Name(),
                                    exception.what()));
    } catch (...) {
        Debug::LogError(
            fmt::format("{} of '{}' failed: unknown exception", stepName, component.GetGameObject().Name()));
    }
}

}  // namespace

void ComponentCalls::Awake(Component& component) {
    Guarded(component, "Awake", [&] { component.Awake(); });
}
void ComponentCalls::OnEnable(Component& component) {
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
}
void ComponentCalls::Start(Component& component) {
    Guarded(component, "Start", [&] { component.Start(); });
}
void ComponentCalls::FixedUpdate(Component& component) {
    Guarded(component, "FixedUpdate", [&] { component.FixedUpdate(); });
}
void ComponentCalls::Update(Component& component) {
    Guarded(component, "Update", [&] { component.Update(); });
}
void ComponentCalls::LateUpdate(Component& component) {
    Guarded(component, "LateUpdate", [&] { component.LateUpdate(); });
}
void ComponentCalls::OnDisable(Component& component) {
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}
void ComponentCalls::OnDestroy(Component& component) {
    Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
}
void ComponentCalls::OnApplicationPause(Component& component, bool paused) {
    Guarded(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); });
}
void ComponentCalls::OnApplicationFocus(Component& component, bool focused) {
    Guarded(component, "OnApplicationFocus", [&] { component.OnApplicationFocus(focused); });
}
void ComponentCalls::OnApplicationQuit(Component& component) {
    Guarded(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
}

}  // namespace engine
