#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/CallOrder.h"
#include "platform/engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part of a game object, which owns it. The engine calls the virtual steps below:
// - Awake once, when the object is first active (inside AddComponent or Instantiate, or for a
//   built scene or prefab once the whole tree exists); then OnEnable whenever it becomes active and
//   enabled, OnDisable whenever it stops being so.
// - Start once, in the first frame it is active and enabled, before its first Update.
// - FixedUpdate, Update and LateUpdate in every frame while active and enabled, in call order
//   (see CallOrder.h). A step the type does not override is never called and costs nothing (see
//   FrameCallsOfType.h); an override may call its base's.
// - OnDestroy once before it is deleted, if it was ever awoken.
// - The application's pause, focus and quit, while active and enabled.
// An exception that leaves a step is logged and does not stop the frame. Reach the object from Awake
// on, not from the constructor, which runs before the component is attached. Main thread only, as
// every engine object (see Object.h).
//
// The lookups return plain pointers, valid until the component is destroyed (at the end of the frame
// of a Destroy); hold a Ref<T> to keep one across frames. Subclasses count: GetComponent<Base>()
// finds a Derived.
class Component : public Object {
public:
    [[nodiscard]] GameObject& GetGameObject() const noexcept { return *gameObject_; }
    [[nodiscard]] Transform& GetTransform() const noexcept;

    // A component is named by its game object.
    [[nodiscard]] const std::string& Name() const noexcept override;
    void SetName(std::string name) override;
    [[nodiscard]] CallOrder Order() const noexcept { return {executionOrder_, GetInstanceID()}; }
    // True from Destroy until the component is gone.
    [[nodiscard]] bool IsBeingDestroyed() const noexcept { return destroying_; }
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    // For components the engine never calls (the transform).
    struct Passive {};
    explicit Component(Passive) : takesPart_(false) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Active in the hierarchy and enabled, with OnEnable delivered.
    [[nodiscard]] bool IsLive() const noexcept { return live_; }
    [[nodiscard]] bool IsEnabledSelf() const noexcept { return enabled_; }
    void SetEnabledSelf(bool enabled);

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class FrameCalls;
    friend class ComponentCalls;
    friend class RoutineScheduler;
    friend class FrameCallsOfType;

    GameObject* gameObject_ = nullptr;
    int executionOrder_ = 0;
    std::uint32_t routineCount_ = 0;
    // Frame steps (FrameCall bits) its type takes, and the call lists it is in.
    std::uint8_t wantedCalls_ = 0;
    std::uint8_t listedCalls_ = 0;
    bool takesPart_ = true;
    bool enabled_ = true;
    bool constructing_ = false;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

// The lookups need the whole game object.
#include "platform/engine/core/GameObject.h"
