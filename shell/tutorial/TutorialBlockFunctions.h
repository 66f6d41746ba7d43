#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Find.h"

namespace Quillmoss {

// The step types, and their methods without parameters, that the narrative scripts may call by name: a
// closed table of the run, so a script reaches only what code registered. Each run registers the steps it
// has before their scripts run. Main thread only; registering needs a running engine.
class TutorialBlockFunctions {
public:
    enum class CallResult { Called, NoObject, NoMethod };

    template <class T>
    using Method = void (T::*)();

    TutorialBlockFunctions() = delete;

    // Methods registered again under a name taken replace the earlier ones.
    template <class T>
    static void Register(std::string_view typeName,
                         std::initializer_list<std::pair<std::string_view, Method<T>>> methods) {
        static_assert(std::is_base_of_v<engine::Component, T>, "only scene components can be found by type");
        AddType(typeName, [] { return static_cast<engine::Component*>(engine::FindObjectOfType<T>()); });
        for (const auto& [name, method] : methods) {
            AddMethod(typeName, name,
                      [method](engine::Component& object) { (static_cast<T&>(object).*method)(); });
        }
    }

    // Calls the method on the first active scene object of the type. NoObject for a type that is not
    // registered or has no object in the scene; NoMethod when the type has no such registered method.
    static CallResult Call(std::string_view typeName, std::string_view methodName);

private:
    using Finder = std::function<engine::Component*()>;
    using Invoker = std::function<void(engine::Component&)>;

    static void AddType(std::string_view typeName, Finder finder);
    static void AddMethod(std::string_view typeName, std::string_view methodName, Invoker invoker);
};

}  // namespace Quillmoss
