#pragma once

#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Prefab.h"

namespace engine {

class Transform;

// Builds a fresh copy of the prefab, as a child of `parent` or a root of the active scene, its root
// named "Name(Clone)". Awake and OnEnable of the whole copy have run when it returns (when it is active).
// An empty prefab, an unknown path or a builder that throws gives null with a logged error.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view prefabPath, Transform* parent = nullptr);

// The copy's component T (on its root), or null.
template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(prefab, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <class T>
T* Instantiate(std::string_view prefabPath, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(prefabPath, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace engine
