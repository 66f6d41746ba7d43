#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/CallOrder.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/FrameCallsOfType.h"
#include "platform/engine/scene/Scene.h"

namespace engine {

class SceneData;
class Transform;

// An object of a scene: it owns its components (the first is always its Transform) and its children.
// A root object belongs to a scene, which owns it. Game code never deletes one: Destroy does.
// Main thread only, as every engine object (see Object.h).
class GameObject final : public Object {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    GameObject(PassKey, std::string name);
    ~GameObject() override;

    // A new empty object: a child of `parent`, else a root of the scene being built (or the active scene).
    static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The first active object with that name, in scene order then creation order. A name holding "/"
    // is a path of names up the hierarchy ("Canvas/Popup"); a leading "/" anchors it at a root.
    [[nodiscard]] static GameObject* Find(std::string_view nameOrPath);
    [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject& CreateChild(std::string name);

    [[nodiscard]] Transform& GetTransform() const noexcept { return *transform_; }
    [[nodiscard]] Scene GetScene() const;
    [[nodiscard]] GameObject* Parent() const noexcept { return parent_; }
    [[nodiscard]] std::size_t ChildCount() const noexcept { return children_.size(); }
    [[nodiscard]] GameObject& Child(std::size_t index) const { return *children_.at(index); }

    [[nodiscard]] bool ActiveSelf() const noexcept { return activeSelf_; }
    // Active itself and under active parents, and not being destroyed.
    [[nodiscard]] bool ActiveInHierarchy() const noexcept { return activeInHierarchy_; }
    // Raises OnEnable or OnDisable (Awake first, for components never awoken) down the tree.
    void SetActive(bool active);
    // True from Destroy until the object is gone.
    [[nodiscard]] bool IsBeingDestroyed() const noexcept { return fate_ != Fate::Alive; }

    [[nodiscard]] const std::string& Tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
    [[nodiscard]] int Layer() const noexcept { return layer_; }
    void SetLayer(int layer) noexcept { layer_ = layer; }

    // Awake and OnEnable run before it returns when the object is active (unless a scene or prefab is
    // being built: then once the whole tree exists).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    [[nodiscard]] std::size_t ComponentCount() const noexcept { return components_.size(); }
    [[nodiscard]] Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

private:
    friend class Lifecycle;
    friend class Transform;
    friend class SceneSystem;
    friend class ObjectSearch;

    enum class Fate : std::uint8_t { Alive, Destroying, Dying };

    // `frameCalls`: the FrameCall bits of the component's type.
    void Attach(std::unique_ptr<Component> component, int executionOrder, std::uint8_t frameCalls);
    // Visits the components of this object and its descendants (preorder) until `visit` returns true.
    bool VisitTree(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    bool VisitParents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    // Ownership moves: these keep the owner lists (a parent's children, a scene's roots) in step.
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, SceneData& sceneIfRoot);
    [[nodiscard]] SceneData& OwningScene() const;
    // The owner list this object is in: its parent's children or its scene's roots.
    [[nodiscard]] std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    // Recomputes ActiveInHierarchy down the tree; true when this object's value changed.
    bool UpdateActivity();

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    SceneData* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Fate fate_ = Fate::Alive;
};

// A component type that cannot be without another on its object (a canvas without its rectangle) names
// it as `using RequiredComponent = Other;`. The other is added first, so it is there from the moment the
// component is, even while a scene is being built and no Awake has run yet.
template <class T>
concept RequiresComponent = requires {
    typename T::RequiredComponent;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added to a game object");
    static_assert(!std::is_base_of_v<Transform, T>, "a game object has exactly one transform");
    if constexpr (RequiresComponent<T>) {
        if (GetComponent<typename T::RequiredComponent>() == nullptr) {
            AddComponent<typename T::RequiredComponent>();
        }
    }
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), ExecutionOrderOf<T>(), FrameCallsOfType::Of<T>());
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&found](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) {
            found.push_back(match);
        }
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitParents(includeInactive, [&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found != nullptr;
    });
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
