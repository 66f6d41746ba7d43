/*
 * Drives components through Awake, OnEnable, OnDisable and OnDestroy by comparing the state they
 * should have with the state recorded in their flags. Refresh does this for one component;
 * activity changes, closing construction scopes and both kinds of destruction lead to it. Flags
 * are set before the matching step is called, because a step may re-enter this code or delete
 * objects. For the same reason lists are copied into Ref handles before walking them, and a handle
 * is checked again before use.
 */
#include "platform/engine/core/Lifecycle.h"

#include <fmt/format.h>

#include "platform/engine/app/Engine.h"
#include "platform/engine/core/ComponentCalls.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

// OnDestroy calls that keep destroying new objects would never let the frame end.
constexpr int kMaxDestroyRounds = 64;

void LogTransformRefused(const Component& component) {
    Debug::LogError(fmt::format("The transform of '{}' can't be destroyed; destroy the game object instead",
                                component.GetGameObject().Name()));
}

}  // namespace

void Lifecycle::Created(Component& component) {
    ConstructionState& construction = Engine::Current().GetConstruction();
    // Inside a construction scope the component is only noted; constructing_ makes Refresh hold
    // back its steps until FinishConstruction.
    if (construction.depth > 0) {
        component.constructing_ = true;
        construction.waiting.emplace_back(&component);
        return;
    }
    Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
    if (!component.takesPart_) {
        return;
    }
    Engine& engine = Engine::Current();
    const GameObject& object = *component.gameObject_;
    // Routines end with the object's activity or the component's destruction, but not when only
    // enabled_ is off. A component that was never awoken stops here, so its Awake waits for the
    // first activation.
    if (!object.ActiveInHierarchy() || component.destroying_) {
        engine.GetRoutines().StopAll(component);
        if (!component.awoken_) {
            return;
        }
    }
    if (component.constructing_ || component.destroyed_) {
        return;
    }
    if (!component.awoken_) {
        // Set before the call, so a Refresh triggered from inside Awake doesn't run Awake again.
        // Awake also runs on a component whose enabled_ is off.
        component.awoken_ = true;
        const Ref<Component> alive(&component);
        ComponentCalls::Awake(component);
        if (!alive) {
            return;
        }
    }
    // Computed after Awake, which may have changed any of these three.
    const bool live = object.ActiveInHierarchy() && !component.destroying_ && component.enabled_;
    if (live == component.live_) {
        return;
    }
    // Recorded before the step runs: if OnEnable deactivates its own object, the nested Refresh
    // finds live_ true and calls OnDisable. Nothing touches the component after the step, as it
    // may be gone.
    component.live_ = live;
    FrameCalls& calls = engine.GetFrameCalls();
    if (live) {
        calls.BecameLive(component);
        ComponentCalls::OnEnable(component);
    } else {
        calls.BecameIdle(component);
        ComponentCalls::OnDisable(component);
    }
}

void Lifecycle::ActivityChanged(GameObject& object) {
    if (!object.UpdateActivity()) {
        return;
    }
    std::vector<Ref<Component>> components;
    CollectTree(object, components);
    for (const Ref<Component>& handle : components) {
        if (Component* component = handle.Get()) {
            Refresh(*component);
        }
    }
}

void Lifecycle::FinishConstruction() {
    // Taking the list out leaves an empty one for scopes that the steps below may open.
    const std::vector<Ref<Component>> waiting =
        std::exchange(Engine::Current().GetConstruction().waiting, {});
    for (const Ref<Component>& handle : waiting) {
        if (Component* component = handle.Get()) {
            component->constructing_ = false;
        }
    }
    // A second pass, so that every surviving component has its flag cleared before the first Awake
    // runs; a step that activates another one then isn't ignored.
    for (const Ref<Component>& handle : waiting) {
        if (Component* component = handle.Get()) {
            Refresh(*component);
        }
    }
}

void Lifecycle::DestroyLater(GameObject& object) {
    if (object.fate_ != GameObject::Fate::Alive) {
        return;
    }
    // Must come before ActivityChanged, since UpdateActivity treats any fate but Alive as
    // inactive.
    object.fate_ = GameObject::Fate::Destroying;
    Engine::Current().GetDestroyQueue().Add(object);
    ActivityChanged(object);
}

void Lifecycle::DestroyLater(Component& component) {
    if (!component.takesPart_) {
        LogTransformRefused(component);
        return;
    }
    if (component.destroying_) {
        return;
    }
    component.destroying_ = true;
    Engine::Current().GetDestroyQueue().Add(component);
    Refresh(component);
}

void Lifecycle::DestroyNow(GameObject& object) {
    // An object already queued (Destroying) passes; only a nested call during its own destruction
    // is turned away.
    if (object.fate_ == GameObject::Fate::Dying) {
        return;
    }
    const Ref<GameObject> alive(&object);
    object.fate_ = GameObject::Fate::Dying;
    ActivityChanged(object);
    if (alive) {
        CallOnDestroy(object);
    }
    // A step may have destroyed an ancestor meanwhile, and this object with it.
    if (alive) {
        // Leaves the owner list first, then the reset deletes it along with its components and
        // children.
        object.DetachFromOwner().reset();
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (!component.takesPart_) {
        LogTransformRefused(component);
        return;
    }
    if (component.destroyed_) {
        return;
    }
    const Ref<Component> alive(&component);
    component.destroying_ = true;
    Refresh(component);
    if (!alive) {
        return;
    }
    // Set after Refresh, which returns early for a destroyed component and would then skip
    // OnDisable.
    component.destroyed_ = true;
    if (component.awoken_) {
        ComponentCalls::OnDestroy(component);
    }
    if (alive) {
        auto& components = component.gameObject_->components_;
        // Searched by address here, since OnDestroy may have added or removed components.
        std::erase_if(components, [&component](const auto& owned) { return owned.get() == &component; });
    }
}

void Lifecycle::DestroyQueued() {
    DestroyQueue& queue = Engine::Current().GetDestroyQueue();
    // Each round handles one batch; objects queued by its OnDestroy calls wait for a later round.
    for (int round = 0; round < kMaxDestroyRounds && !queue.Empty(); ++round) {
        for (const Ref<Object>& handle : queue.Take()) {
            // A handle whose object died earlier, such as a child deleted with its parent, gives
            // null and both casts skip it.
            Object* object = handle.Get();
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyNow(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyNow(*component);
            }
        }
    }
    if (!queue.Empty()) {
        Debug::LogWarning("OnDestroy keeps destroying objects; the rest are destroyed next frame");
    }
}

// Parents come before their children, and components that take no part in the steps are left out.
void Lifecycle::CollectTree(const GameObject& object, std::vector<Ref<Component>>& components) {
    for (const auto& component : object.components_) {
        if (component->takesPart_) {
            components.emplace_back(component.get());
        }
    }
    for (const auto& child : object.children_) {
        CollectTree(*child, components);
    }
}

// Only calls the steps, deepest objects first; deletion is left to DestroyNow.
void Lifecycle::CallOnDestroy(GameObject& object) {
    std::vector<Ref<GameObject>> children;
    children.reserve(object.children_.size());
    for (const auto& child : object.children_) {
        children.emplace_back(child.get());
    }
    for (const Ref<GameObject>& child : children) {
        if (child) {
            CallOnDestroy(*child);
        }
    }
    std::vector<Ref<Component>> components;
    for (const auto& component : object.components_) {
        components.emplace_back(component.get());
    }
    for (const Ref<Component>& handle : components) {
        Component* component = handle.Get();
        if (component == nullptr || !component->takesPart_ || component->destroyed_) {
            continue;
        }
        // Set before the call, so an OnDestroy that destroys its own component again returns at
        // once in DestroyNow.
        component->destroyed_ = true;
        if (component->awoken_) {
            ComponentCalls::OnDestroy(*component);
        }
    }
}

}  // namespace engine
