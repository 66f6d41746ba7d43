/*
 * Routes destroy calls to Lifecycle, for later or at once. The overloads taking an Object pointer
 * first find out which kind it is, then call the typed overload.
 */
#include "platform/engine/core/Destroy.h"

#include <fmt/format.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

// Shared by both pointer overloads, which supply the action for each kind; null returns before the
// casts and the log line.
template <class ForObject, class ForComponent>
void Dispatch(Object* object, ForObject forObject, ForComponent forComponent) {
    if (object == nullptr) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        forObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        forComponent(*component);
    } else {
        Debug::LogError(fmt::format("'{}' is neither a game object nor a component and can't be destroyed",
                                    object->Name()));
    }
}

}  // namespace

void Destroy(GameObject& object) {
    Lifecycle::DestroyLater(object);
}

void Destroy(Component& component) {
    Lifecycle::DestroyLater(component);
}

void Destroy(Object* object) {
    // The lambdas pass references, so overload resolution picks the typed Destroy; passing a
    // pointer would lead back into this overload.
    Dispatch(
        object, [](GameObject& o) { Destroy(o); }, [](Component& c) { Destroy(c); });
}

void DestroyImmediate(GameObject& object) {
    Lifecycle::DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    Lifecycle::DestroyNow(component);
}

void DestroyImmediate(Object* object) {
    Dispatch(
        object, [](GameObject& o) { DestroyImmediate(o); }, [](Component& c) { DestroyImmediate(c); });
}

}  // namespace engine
