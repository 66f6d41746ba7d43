#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/animation/AnimationEvent.h"
#include "platform/engine/animation/AnimatorBindings.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/AnimatorNameHash.h"
#include "platform/engine/animation/AnimatorStateInfo.h"
#include "platform/engine/animation/StateMachineBehaviour.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Delegate.h"

namespace engine {

enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };

// Plays an animator controller on its object: per layer one state at a time, its clip's curves written
// to the object and those below it, its transitions taken on parameters and exit times.
//
// Animators advance once a frame, after Update and the routines it resumed and before every other
// LateUpdate, by the scaled frame time (or the unscaled one). One whose object is inactive, or that is
// disabled, does not run; when it runs again it starts afresh at the default states with the parameters'
// defaults, unless SetKeepStateOnDisable(true). A state's behaviours hear OnStateEnter when it starts
// (the default state's at the animator's first advance) and OnStateExit when it is left through a
// transition or for a state forced by Play. A transition switches at once (there is no cross-fade), and
// time beyond an exit time goes on in the next state, the left state's values at the moment it was left
// having been written: the outcome does not depend on frame length.
//
//     auto& animator = popup.AddComponent<Animator>("Animators/Popup");
//     animator.AddEventHandler("AnimationEnded", Action<>::Bind(this, &Curtain::AnimationEnded));
//     animator.Play("open");
class Animator final : public Behaviour {
public:
    static constexpr int kExecutionOrder = std::numeric_limits<int>::min();

    using EventHandler = std::variant<Action<>, Action<const AnimationEvent&>>;

    Animator() = default;
    // Takes the controller at that resource path when it awakes.
    explicit Animator(std::string controllerPath) : controllerPath_(std::move(controllerPath)) {}

    [[nodiscard]] static std::int32_t StringToHash(std::string_view name) noexcept {
        return AnimatorNameHash(name);
    }

    // Loads the controller through Resources (shared by path); a missing one is logged and leaves none.
    void SetController(std::string_view path);
    void SetController(Ref<AnimatorController> controller);
    [[nodiscard]] Ref<AnimatorController> Controller() const { return controller_; }

    // Starts the state (by name, or by the hash of its name or "<layer>.<state>") on `layer`, or on the
    // first layer that has it when `layer` is -1, at `normalizedTime` of its length. It takes effect at
    // the animator's next advance (this frame's when called before it), leaving the state playing then.
    // A state that is not there is logged and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);

    // Parameters by name or name hash. One that is missing, or of another type, is logged and ignored
    // (and reads as 0 or false). A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t hash);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(std::int32_t hash, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    [[nodiscard]] bool GetBool(std::int32_t hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(std::int32_t hash, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    [[nodiscard]] float GetFloat(std::int32_t hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::int32_t hash, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    [[nodiscard]] int GetInteger(std::int32_t hash) const;

    [[nodiscard]] int LayerCount() const noexcept;
    // -1 when there is no such layer.
    [[nodiscard]] int GetLayerIndex(std::string_view layerName) const;
    // How much a layer's curves count, 0..1; the first layer's is always 1.
    [[nodiscard]] float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // The state a layer plays; all zero for a layer that is not there.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool HasState(int layer, std::int32_t stateHash) const;

    [[nodiscard]] float Speed() const noexcept { return speed_; }
    void SetSpeed(float speed) noexcept { speed_ = speed; }
    [[nodiscard]] AnimatorUpdateMode UpdateMode() const noexcept { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) noexcept { updateMode_ = mode; }
    [[nodiscard]] bool KeepStateOnDisable() const noexcept { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) noexcept { keepStateOnDisable_ = keep; }

    // The first state behaviour of type T on any state, or null.
    template <class T>
    [[nodiscard]] T* GetBehaviour() const {
        for (const auto& behaviour : AllBehaviours()) {
            if (auto* found = dynamic_cast<T*>(behaviour)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& behaviour : AllBehaviours()) {
            if (auto* match = dynamic_cast<T*>(behaviour)) {
                found.push_back(match);
            }
        }
        return found;
    }

    // The clips' events named `functionName` call every handler added under that name, in the order added
    // (handlers of destroyed objects are skipped). An event nobody handles is logged as a warning.
    void AddEventHandler(std::string functionName, EventHandler handler);
    // Removes one handler equal to this one; false when there was none.
    bool RemoveEventHandler(std::string_view functionName, const EventHandler& handler);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct PendingPlay {
        int state = -1;
        float normalizedTime = 0.0f;
    };
    struct LayerPlayback {
        int state = -1;     // -1 for a layer without states
        float time = 0.0f;  // seconds played in the state, loops counted
        float weight = 1.0f;
        bool entered = false;          // the state's enter has run
        bool eventsFromStart = false;  // the next span of events includes its start
        PendingPlay pending;
    };
    using Behaviours = std::vector<std::unique_ptr<StateMachineBehaviour>>;

    void MakeBehaviours();
    // Starts the controller's graph afresh at its default states and parameter values.
    void Reset();
    void Bind();
    void Advance(float deltaSeconds);
    // False once the animator has stopped (its object switched off, itself destroyed or reset) during a
    // call it made.
    [[nodiscard]] bool AdvanceLayer(int layer, float deltaSeconds);
    // Writes what the layer's state shows at the moment it is left through a transition, so its last
    // values stand where the next state animates nothing, however long the frame.
    [[nodiscard]] bool ShowLeftPose(int layer);
    [[nodiscard]] bool Enter(int layer, int state, float time);
    [[nodiscard]] bool Leave(int layer);
    // Calls the behaviours of the layer's state; false when one of them stopped the animator.
    [[nodiscard]] bool NotifyBehaviours(int layer, bool entering);
    [[nodiscard]] static bool StillRunning(const Ref<Animator>& self, std::uint32_t generation);
    [[nodiscard]] bool FireEvents(int layer, float from, float to);
    // The transition the layer takes within `step` seconds of its state's time, and when; null for none.
    [[nodiscard]] const AnimatorTransition* FindTransition(int layer, float step, float& at) const;
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void RaiseEvent(const AnimationEvent& event);
    [[nodiscard]] AnimatorStateInfo StateInfo(int layer) const;
    [[nodiscard]] std::vector<StateMachineBehaviour*> AllBehaviours() const;
    // The parameter's index when it is there with one of the types; otherwise logs and gives -1.
    [[nodiscard]] int ParameterIndex(std::int32_t hash, std::initializer_list<AnimatorParameterType> types,
                                     const char* operation) const;
    void RequestPlay(int layer, std::int32_t stateHash, float normalizedTime, std::string_view shownName);

    std::string controllerPath_;
    Ref<AnimatorController> controller_;
    std::shared_ptr<const AnimatorGraph> graph_;
    std::vector<float> parameters_;
    std::vector<LayerPlayback> layers_;
    std::vector<std::vector<Behaviours>> behaviours_;  // per layer, per state
    // Those of the controller before, kept until the next advance: one of them may be running.
    std::vector<std::vector<std::vector<Behaviours>>> retiredBehaviours_;
    AnimatorBindings bindings_;
    std::map<std::string, std::vector<EventHandler>, std::less<>> eventHandlers_;
    // Bumped by each Reset, so a call that reset the animator ends the advance that made it.
    std::uint32_t generation_ = 0;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
};

}  // namespace engine
