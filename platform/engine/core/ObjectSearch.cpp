/*
 * Flattens the scenes' object trees into lists of raw pointers, one scene at a time, and sorts
 * each scene's share by instance id. The path search is built on the list of active objects and
 * takes the first whose chain of parent names matches, so the order of that list decides between
 * objects of the same name. Nothing is kept between calls: each search walks the trees again.
 */
#include "platform/engine/core/ObjectSearch.h"

#include <algorithm>

#include "platform/engine/app/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/SceneData.h"

namespace engine {
namespace {

// The early return comes before the children are visited, so a skipped object takes its whole
// subtree with it.
void CollectTree(GameObject& object, bool includeInactive, std::vector<GameObject*>& objects) {
    if (object.IsBeingDestroyed() || (!includeInactive && !object.ActiveInHierarchy())) {
        return;
    }
    objects.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectTree(object.Child(i), includeInactive, objects);
    }
}

bool ByCreation(const Object* a, const Object* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

// Does the object sit at the end of the path of names (innermost last)?
bool EndsPath(const GameObject& object, const std::vector<std::string_view>& names, bool fromRoot) {
    // The walk goes upwards: for the names A, B the object itself must be B and its parent A.
    // Running out of parents early is a mismatch.
    const GameObject* current = &object;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (current == nullptr || current->Name() != *name) {
            return false;
        }
        current = current->Parent();
    }
    // Here current is the parent of the object that matched the outermost name; null means that
    // object is a root, which a leading slash demands.
    return !fromRoot || current == nullptr;
}

}  // namespace

std::vector<GameObject*> ObjectSearch::GameObjects(bool includeInactive) {
    std::vector<GameObject*> objects;
    for (SceneData* scene : Engine::Current().GetScenes().ScenesInSearchOrder()) {
        // An offset rather than an iterator, because growing the vector would invalidate the
        // iterator. Sorting from here on leaves the earlier scenes' results in place.
        const auto sceneStart = static_cast<std::ptrdiff_t>(objects.size());
        for (const auto& root : scene->roots) {
            CollectTree(*root, includeInactive, objects);
        }
        std::sort(objects.begin() + sceneStart, objects.end(), ByCreation);
    }
    return objects;
}

std::vector<Component*> ObjectSearch::Components(bool includeInactive) {
    std::vector<Component*> components;
    std::vector<GameObject*> objects;
    for (SceneData* scene : Engine::Current().GetScenes().ScenesInSearchOrder()) {
        objects.clear();
        for (const auto& root : scene->roots) {
            CollectTree(*root, includeInactive, objects);
        }
        const auto sceneStart = static_cast<std::ptrdiff_t>(components.size());
        for (const GameObject* object : objects) {
            for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
                Component& component = object->ComponentAt(i);
                if (!component.IsBeingDestroyed()) {
                    components.push_back(&component);
                }
            }
        }
        std::sort(components.begin() + sceneStart, components.end(), ByCreation);
    }
    return components;
}

GameObject* ObjectSearch::FindByPath(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) {
        nameOrPath.remove_prefix(1);
    }
    if (nameOrPath.empty()) {
        return nullptr;
    }
    std::vector<std::string_view> names;
    for (std::size_t start = 0;;) {
        const std::size_t slash = nameOrPath.find('/', start);
        // For "A/B" this takes "A", then "B" from start 2. Without a further slash the count is
        // oversized and substr cuts it to the rest. A doubled or trailing slash yields an empty
        // name, which has to match like the others.
        names.push_back(nameOrPath.substr(start, slash - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    for (GameObject* object : GameObjects(false)) {
        if (EndsPath(*object, names, fromRoot)) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace engine
