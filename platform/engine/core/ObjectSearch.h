#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Scene-wide searches in a stable order: the loaded scenes in load order (the survive-scene-load scene
// last), and within a scene the order of creation. Objects and components being destroyed are never
// found; inactive ones only when asked.
class ObjectSearch {
public:
    ObjectSearch() = delete;

    [[nodiscard]] static std::vector<GameObject*> GameObjects(bool includeInactive);
    [[nodiscard]] static std::vector<Component*> Components(bool includeInactive);
    [[nodiscard]] static GameObject* FindByPath(std::string_view nameOrPath);
};

}  // namespace engine
