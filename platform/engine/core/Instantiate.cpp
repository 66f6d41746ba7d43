/*
 * Copies a prefab by creating a root object and letting the prefab's builder fill it inside a
 * construction scope, so component steps wait until the tree is complete. The path overload only
 * looks the prefab up first.
 */
#include "platform/engine/core/Instantiate.h"

#include <fmt/format.h>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"

namespace engine {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Debug::LogError("Instantiate: the prefab to copy is empty");
        return nullptr;
    }
    Ref<GameObject> copy;
    {
        ConstructionScope scope;
        GameObject& root = GameObject::Create(prefab.Name(), parent);
        copy = &root;
        try {
            (*prefab.Builder())(root);
        } catch (...) {
            Debug::LogError(
                fmt::format("Prefab '{}' failed to build: {}", prefab.Path(), DescribeCurrentException()));
            // Runs while the scope is still open, so components of the half-built copy that are
            // waiting have not been awoken.
            DestroyImmediate(copy);
            return nullptr;
        }
        if (copy) {
            // Renamed before the scope closes, so Awake already sees "Enemy(Clone)" for a root
            // named "Enemy".
            copy->SetName(copy->Name() + "(Clone)");
        }
    }
    // Read through the handle, as the copy may have been destroyed by its own steps.
    return copy.Get();
}

GameObject* Instantiate(std::string_view prefabPath, Transform* parent) {
    const Prefab prefab = Prefabs::Find(prefabPath);
    if (!prefab) {
        Debug::LogError(fmt::format("Instantiate: there is no prefab at '{}'", prefabPath));
        return nullptr;
    }
    return Instantiate(prefab, parent);
}

}  // namespace engine
