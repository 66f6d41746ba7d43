#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/log/Debug.h"

namespace ShareLog {

// A component as its logs name it: "<object name> (<type name>)".
[[nodiscard]] inline std::string ComponentText(const engine::Component& component,
                                               std::string_view typeName) {
    return component.GetGameObject().Name() + " (" + std::string(typeName) + ")";
}

// Logs the component's text followed by `suffix` ("-CaptureScreen").
inline void Step(const engine::Component& component, std::string_view typeName, std::string_view suffix) {
    engine::Debug::Log(ComponentText(component, typeName) + std::string(suffix));
}

}  // namespace ShareLog
