/*
 * Builds the tree of game objects and keeps ownership, parent links and cached activity in step.
 * An attached object sits in one owner list, its parent's children or its scene's roots, and
 * AttachTo and DetachFromOwner change that list together with parent_ and scene_. Activity is
 * derived from the parent downwards, so a new object is attached first and has its activity
 * computed afterwards. Raising component steps such as Awake or OnEnable is left to Lifecycle.
 */
#include "platform/engine/core/GameObject.h"

#include <algorithm>

#include "platform/engine/app/Engine.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/ObjectSearch.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/SceneData.h"

namespace engine {

// The transform goes in directly instead of through Attach, so it is first in the list and is not
// passed to Lifecycle::Created.
GameObject::GameObject(PassKey, std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>(Transform::PassKey{});
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    auto object = std::make_unique<GameObject>(PassKey{}, std::move(name));
    GameObject& created = *object;
    GameObject* parentObject = parent ? &parent->GetGameObject() : nullptr;
    SceneData& scene = parentObject ? parentObject->OwningScene() : engine.GetScenes().CreationTarget();
    // Moving the pointer leaves the object where it is on the heap, so `created` stays valid.
    // UpdateActivity has to follow, because it reads parent_ and the cached activity starts as
    // false.
    created.AttachTo(std::move(object), parentObject, scene);
    created.UpdateActivity();
    return created;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return ObjectSearch::FindByPath(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* object : ObjectSearch::GameObjects(false)) {
        if (object->CompareTag(tag)) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found = ObjectSearch::GameObjects(false);
    std::erase_if(found, [tag](const GameObject* object) { return !object->CompareTag(tag); });
    return found;
}

GameObject& GameObject::CreateChild(std::string name) {
    return Create(std::move(name), transform_);
}

Scene GameObject::GetScene() const {
    return Scene(OwningScene().Handle());
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || fate_ == Fate::Dying) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::ActivityChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, int executionOrder, std::uint8_t frameCalls) {
    // These fields and the place in components_ must be set before Lifecycle::Created, which may
    // run Awake and OnEnable at once.
    component->gameObject_ = this;
    component->executionOrder_ = executionOrder;
    component->wantedCalls_ = frameCalls;
    Component& attached = *component;
    components_.push_back(std::move(component));
    Lifecycle::Created(attached);
}

bool GameObject::VisitTree(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    // An inactive object has no active descendants, so the whole branch is skipped; false lets the
    // caller go on with the next sibling.
    if (!includeInactive && !activeInHierarchy_) {
        return false;
    }
    for (const auto& component : components_) {
        if (visit(*component)) {
            return true;
        }
    }
    for (const auto& child : children_) {
        if (child->VisitTree(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

bool GameObject::VisitParents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!includeInactive && !object->activeInHierarchy_) {
            // Skips this object but keeps climbing, since an inactive object can have an active
            // parent.
            continue;
        }
        for (const auto& component : object->components_) {
            if (visit(*component)) {
                return true;
            }
        }
    }
    return false;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = Siblings();
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    if (found == siblings.end()) {
        return nullptr;
    }
    // Ownership is taken out first; erasing the entry while it still held the object would delete
    // it.
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

// Only a root carries scene_; a child leaves it null and OwningScene climbs to the root, so moving
// a whole tree to another scene changes one pointer.
void GameObject::AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, SceneData& sceneIfRoot) {
    parent_ = parent;
    if (parent != nullptr) {
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = &sceneIfRoot;
        sceneIfRoot.roots.push_back(std::move(self));
    }
}

SceneData& GameObject::OwningScene() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return *root->scene_;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : OwningScene().roots;
}

bool GameObject::UpdateActivity() {
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    const bool active = activeSelf_ && fate_ == Fate::Alive && parentActive;
    // Children depend on this value alone, so an unchanged one ends the walk: switching off a
    // child of an inactive parent changes nothing below it.
    if (active == activeInHierarchy_) {
        return false;
    }
    activeInHierarchy_ = active;
    for (const auto& child : children_) {
        child->UpdateActivity();
    }
    return true;
}

}  // namespace engine
