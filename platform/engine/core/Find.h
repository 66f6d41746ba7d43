#pragma once

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ObjectSearch.h"

namespace engine {

// The first component of type T (or derived) in the loaded scenes, in scene order then creation order;
// components of inactive objects only with includeInactive. Null when there is none.
template <class T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    for (Component* component : ObjectSearch::Components(includeInactive)) {
        if (auto* found = dynamic_cast<T*>(component)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Component* component : ObjectSearch::Components(includeInactive)) {
        if (auto* match = dynamic_cast<T*>(component)) {
            found.push_back(match);
        }
    }
    return found;
}

}  // namespace engine
