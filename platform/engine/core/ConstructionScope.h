#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {

class Component;

// While a scope is open, components that are added wait: their Awake and OnEnable run when the
// outermost scope closes, for all of them in creation order. Builders of scenes and prefabs run in
// one, so a whole tree (and the fields the builder sets) exists before any Awake of it.
//
//     {
//         ConstructionScope scope;
//         auto& panel = GameObject::Create("Panel");
//         panel.AddComponent<Slider>().maximum = 10;   // Awake sees maximum == 10
//     }   // Awake, OnEnable here
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

// The engine's record of the open scopes.
struct ConstructionState {
    int depth = 0;
    std::vector<Ref<Component>> waiting;
};

}  // namespace engine
