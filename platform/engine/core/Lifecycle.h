#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// Keeps every component's steps in line with its state: Awake once the object is first active,
// OnEnable and OnDisable as it becomes live or stops being so, routines ended with its object's
// activity, and the two ways to die. Main thread only; re-entrant (a step may change anything).
class Lifecycle {
public:
    Lifecycle() = delete;

    static void Created(Component& component);
    // Brings one component's steps in line with its object's activity and its own switch.
    static void Refresh(Component& component);
    // After the object's own activity, parent or fate changed: updates the tree and its components.
    static void ActivityChanged(GameObject& object);
    // Runs the waiting Awake and OnEnable calls of a closing construction scope.
    static void FinishConstruction();

    // Destroy: disabled now, destroyed at the end of the frame.
    static void DestroyLater(GameObject& object);
    static void DestroyLater(Component& component);
    // OnDisable, OnDestroy (children first) and deletion, now.
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    // Destroys what was queued by DestroyLater, including what that destruction queues.
    static void DestroyQueued();

private:
    static void CollectTree(const GameObject& object, std::vector<Ref<Component>>& components);
    static void CallOnDestroy(GameObject& object);
};

}  // namespace engine
