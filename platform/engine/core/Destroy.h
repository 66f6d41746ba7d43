#pragma once

#include "platform/engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// Destroy: the object (with its children) or component is disabled at once (OnDisable, its routines
// end, it gets no more frame steps) and destroyed at the end of the frame: OnDestroy, children before
// their parents, then it is deleted and every Ref to it reads null. Given again, nothing more happens.
// A transform cannot be destroyed on its own (logged).
void Destroy(GameObject& object);
void Destroy(Component& component);
// Null is ignored; anything other than a game object or component is refused with a logged error.
void Destroy(Object* object);

// The same at once, for the rare code that needs the object gone before the call returns. Never use it
// on the object whose step is running.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
void DestroyImmediate(Object* object);

template <class T>
void Destroy(const Ref<T>& object) {
    Destroy(static_cast<Object*>(object.Get()));
}

template <class T>
void DestroyImmediate(const Ref<T>& object) {
    DestroyImmediate(static_cast<Object*>(object.Get()));
}

}  // namespace engine
