/*
 * Plays a graph of animation states on an object, one state per layer, once per LateUpdate. Each
 * advance first moves the layers on in index order (requested plays, transitions, clip events,
 * behaviour calls), then gathers the resulting poses in the bindings and writes them. Events and
 * behaviours call out to other code that may reset, disable or destroy this animator, so the
 * stepping methods return false once that happens and their callers stop at once, touching no more
 * playback state. A generation number raised by each reset is how they notice a restart.
 * Parameters, layers and behaviours are stored by the indices of the current graph, so these lists
 * must be rebuilt whenever the graph changes.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/time/Time.h"

namespace engine {
namespace {

// Bounds the work of one advance: transitions that keep firing (two states whose conditions both hold)
// and loops of a very short clip at a high speed.
constexpr int kMaxTransitionsPerAdvance = 8;
constexpr float kMaxEventLoopsPerAdvance = 64.0f;

// One generic lambda covers both handler kinds. Having this as a named function lets RaiseEvent
// pass it straight to std::none_of.
bool IsAlive(const Animator::EventHandler& handler) {
    return std::visit([](const auto& action) { return action.IsAlive(); }, handler);
}

// Every parameter is held as a float, so bools and triggers are tested against zero. For an Int
// parameter the threshold is rounded first, because a fractional one could never be equalled: a
// threshold of 2.6 becomes 3, so Equals holds at 3 and Greater starts at 4.
bool Holds(const AnimatorCondition& condition, const AnimatorParameter& parameter, float value) {
    const bool integral = parameter.type == AnimatorParameterType::Int;
    const float threshold = integral ? std::round(condition.threshold) : condition.threshold;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value != 0.0f;
        case AnimatorConditionMode::IfNot:
            return value == 0.0f;
        case AnimatorConditionMode::Greater:
            return value > threshold;
        case AnimatorConditionMode::Less:
            return value < threshold;
        case AnimatorConditionMode::Equals:
            return value == threshold;
        case AnimatorConditionMode::NotEqual:
            return value != threshold;
    }
    return false;
}

// Brings a default into the form the setters store: whole numbers for Int, exactly 0 or 1 for
// Bool. A trigger starts unset whatever default the graph gives it.
float InitialValue(const AnimatorParameter& parameter) {
    switch (parameter.type) {
        case AnimatorParameterType::Float:
            return parameter.defaultValue;
        case AnimatorParameterType::Int:
            return std::round(parameter.defaultValue);
        case AnimatorParameterType::Bool:
            return parameter.defaultValue != 0.0f ? 1.0f : 0.0f;
        case AnimatorParameterType::Trigger:
            return 0.0f;
    }
    return 0.0f;
}

}  // namespace

// A controller assigned before awaking wins over the path given to the constructor.
void Animator::Awake() {
    if (!controllerPath_.empty() && !controller_) {
        SetController(controllerPath_);
    }
}

// Without keepStateOnDisable_ playback restarts here, which also drops a Play still pending. The
// bindings are made again in either case.
void Animator::OnEnable() {
    if (!keepStateOnDisable_) {
        Reset();
    }
    Bind();
}

void Animator::LateUpdate() {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// When nothing loads, the null controller is still passed on, so the one set before is removed as
// well.
void Animator::SetController(std::string_view path) {
    const Ref<AnimatorController> controller = Resources::Load<AnimatorController>(path);
    if (!controller) {
        Debug::LogError(
            fmt::format("Animator on '{}': there is no animator controller at '{}'", Name(), path));
    }
    SetController(controller);
}

// The order matters: the graph comes first because the behaviours and the playback lists are built
// from it, and Reset raises the generation, which ends an advance that is making this call.
// Binding waits for OnEnable when the animator is not live.
void Animator::SetController(Ref<AnimatorController> controller) {
    controller_ = std::move(controller);
    graph_ = controller_ ? controller_->Graph() : nullptr;
    MakeBehaviours();
    Reset();
    if (IsLive()) {
        Bind();
    }
}

// Builds behaviours_ with one entry per layer and per state, even for states without behaviours,
// so that NotifyBehaviours can index it directly. A type that cannot be created is logged and left
// out, and the remaining ones keep their order.
void Animator::MakeBehaviours() {
    if (!behaviours_.empty()) {
        // Moving the outer vector leaves the behaviour objects where they are, so one that is
        // calling SetController right now stays alive until Advance clears this list.
        retiredBehaviours_.push_back(std::move(behaviours_));
    }
    behaviours_.clear();
    if (!graph_) {
        return;
    }
    for (const auto& layer : graph_->layers) {
        auto& layerBehaviours = behaviours_.emplace_back();
        for (const auto& state : layer.states) {
            auto& stateBehaviours = layerBehaviours.emplace_back();
            for (const auto& type : state.behaviourTypes) {
                if (auto behaviour = StateMachineBehaviours::Create(type)) {
                    stateBehaviours.push_back(std::move(behaviour));
                } else {
                    Debug::LogError(
                        fmt::format("Animator on '{}': state '{}' names the state behaviour '{}', which is "
                                    "not registered",
                                    Name(), state.name, type));
                }
            }
        }
    }
}

// Layer weights go back to the graph's values too, and pending plays are lost. The behaviours are
// not recreated, so whatever they store themselves carries over. No exit is reported for the
// states that were playing.
void Animator::Reset() {
    ++generation_;
    parameters_.clear();
    layers_.clear();
    if (!graph_) {
        return;
    }
    for (const auto& parameter : graph_->parameters) {
        parameters_.push_back(InitialValue(parameter));
    }
    for (const auto& layer : graph_->layers) {
        LayerPlayback playback;
        // A layer without states gets -1, which the stepping, pose and info code test before using
        // the number as an index.
        playback.state = layer.states.empty() ? -1 : layer.defaultState;
        playback.weight = layer.weight;
        layers_.push_back(playback);
    }
}

void Animator::Bind() {
    if (graph_) {
        bindings_.Bind(GetGameObject(), *graph_, Name());
    }
}

// The reference is tested first, since the generation must not be read from a destroyed animator.
// Callers take both the reference and the generation before they call out, then compare
// afterwards.
bool Animator::StillRunning(const Ref<Animator>& self, std::uint32_t generation) {
    return self && self->generation_ == generation && self->IsLive();
}

// Moves all layers before writing the final pose, so that pose reflects parameters and weights
// changed by callbacks during the same advance. If a layer reports a stop, nothing more is
// written.
void Animator::Advance(float deltaSeconds) {
    // No behaviour call of an earlier advance is still on the stack at this point, so the replaced
    // behaviours can be destroyed.
    retiredBehaviours_.clear();
    if (!graph_) {
        return;
    }
    // Held for the advance: a call made from it may give the animator another controller.
    const std::shared_ptr<const AnimatorGraph> graph = graph_;
    // A negative product counts as zero: playback can stand still but not run backwards. The
    // layers are still advanced with a step of 0, so requested plays and transitions that are
    // already due take effect.
    const float step = std::max(deltaSeconds * speed_, 0.0f);
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        if (!AdvanceLayer(layer, step)) {
            return;
        }
    }
    // Starts from empty, because ShowLeftPose may have gathered a pose of its own during the
    // stepping above.
    bindings_.Clear();
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        const LayerPlayback& playback = layers_[layer];
        // The first layer counts fully whatever weight the graph gives it, matching
        // GetLayerWeight.
        const float weight = layer == 0 ? 1.0f : playback.weight;
        if (playback.state < 0 || weight <= 0.0f) {
            continue;
        }
        const AnimatorState& state = graph->layers[layer].states[static_cast<std::size_t>(playback.state)];
        if (state.clip) {
            bindings_.Accumulate(static_cast<int>(layer), playback.state, *state.clip,
                                 state.clip->SampleTime(playback.time), weight);
        }
    }
    bindings_.Write();
}

// Applies a requested play or the first enter, then spends the frame's time state by state until
// no further transition is due. The references into the graph stay valid through callbacks because
// Advance holds it, but the playback reference may dangle after a reset, hence the immediate
// return on each false.
bool Animator::AdvanceLayer(int layer, float deltaSeconds) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    if (playback.state < 0) {
        return true;
    }
    const AnimatorLayer& spec = graph_->layers[static_cast<std::size_t>(layer)];
    const auto stateOf = [&]() -> const AnimatorState& {
        return spec.states[static_cast<std::size_t>(playback.state)];
    };
    if (playback.pending.state >= 0) {
        // The request is taken out before anything is called, so a Play made from the exit or
        // enter calls below is kept for the next advance instead of being overwritten.
        const PendingPlay pending = std::exchange(playback.pending, {});
        const float start =
            pending.normalizedTime * spec.states[static_cast<std::size_t>(pending.state)].Length();
        // If the state was never entered, as when Play is called before the first advance, its
        // exit is not reported. A play at 0.5 of a 2 second state enters it at 1 second.
        if ((playback.entered && !Leave(layer)) || !Enter(layer, pending.state, start)) {
            return false;
        }
    } else if (!playback.entered && !Enter(layer, playback.state, playback.time)) {
        return false;
    }
    // Frame seconds still to play; each state turns them into its own time by its speed.
    float seconds = deltaSeconds;
    for (int hop = 0;; ++hop) {
        // A state speed below zero is treated as zero, like the animator's own speed.
        const float speed = std::max(stateOf().speed, 0.0f);
        const float stateStep = seconds * speed;
        float at = 0.0f;
        // Once the limit of 8 transitions is reached no more are looked for, so the ninth pass
        // plays the remaining time in the current state and ends the loop.
        const AnimatorTransition* taken =
            hop < kMaxTransitionsPerAdvance ? FindTransition(layer, stateStep, at) : nullptr;
        const float from = playback.time;
        if (taken == nullptr) {
            playback.time += stateStep;
            return FireEvents(layer, from, playback.time);
        }
        playback.time = at;
        // Events up to the switching point belong to the state being left, so they fire before its
        // exit is reported.
        if (!FireEvents(layer, from, at)) {
            return false;
        }
        // Takes off only the frame time this state used. With 0.5 seconds left, a state speed of
        // 2, the state at 1.8 and the exit at 2.0, the state uses 0.2 / 2 = 0.1 and the next one
        // gets 0.4. At speed zero no time was used, and the guard avoids a division by zero.
        if (speed > 0.0f) {
            seconds = std::max(seconds - (at - from) / speed, 0.0f);
        }
        // Triggers are cleared before the exit and enter calls, so one set by a behaviour there is
        // not wiped and can serve a later transition.
        ConsumeTriggers(*taken);
        if (!ShowLeftPose(layer) || !Leave(layer) || !Enter(layer, taken->destination, 0.0f)) {
            return false;
        }
    }
}

// Transitions from any state are tried before the state's own, each list in order. The first one
// reached wins, even if a later one has an earlier exit point. `at` is written only when a
// transition is found.
const AnimatorTransition* Animator::FindTransition(int layer, float step, float& at) const {
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const AnimatorLayer& spec = graph_->layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = spec.states[static_cast<std::size_t>(playback.state)];
    const auto reached = [&](const AnimatorTransition& transition) {
        if (!ConditionsHold(transition)) {
            return false;
        }
        // Exit times are fractions of the state's length, counted from its start and not per loop:
        // 0.75 of a 2 second state is 1.5, and 2.5 is 5 seconds, in the third pass of a looping
        // clip. Without an exit time the transition is due right now.
        const float exitPoint = transition.hasExitTime ? transition.exitTime * state.Length() : playback.time;
        if (exitPoint > playback.time + step) {
            return false;
        }
        // An exit point already passed does not move time back. With the exit at 1.5 and the state
        // at 3.2, a condition that has just become true switches at 3.2.
        at = std::max(playback.time, exitPoint);
        return true;
    };
    for (const auto* transitions : {&spec.anyStateTransitions, &state.transitions}) {
        for (const auto& transition : *transitions) {
            if (reached(transition)) {
                return &transition;
            }
        }
    }
    return nullptr;
}

// All conditions must hold, and an empty list counts as holding, which leaves such a transition to
// its exit time alone. The parameter number indexes both the graph's definitions and the current
// values, which Reset fills in the same order.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const AnimatorCondition& condition) {
                           const auto index = static_cast<std::size_t>(condition.parameter);
                           return Holds(condition, graph_->parameters[index], parameters_[index]);
                       });
}

// Clears only the triggers that the taken transition names; others stay set for other transitions.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameter);
        if (graph_->parameters[index].type == AnimatorParameterType::Trigger) {
            parameters_[index] = 0.0f;
        }
    }
}

// Writes this one layer alone, at the time AdvanceLayer has just set to the switching point, so it
// must run before Enter replaces the state and time. A layer that shows nothing has nothing to
// leave behind and lets the transition go on.
bool Animator::ShowLeftPose(int layer) {
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const float weight = layer == 0 ? 1.0f : playback.weight;
    const auto& clip =
        graph_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playback.state)].clip;
    if (!clip || weight <= 0.0f) {
        return true;
    }
    const Ref<Animator> self(this);
    const std::uint32_t generation = generation_;
    bindings_.Clear();
    bindings_.Accumulate(layer, playback.state, *clip, clip->SampleTime(playback.time), weight);
    bindings_.Write();
    return StillRunning(self, generation);
}

// The playback fields are set before the behaviours are called, so they see the new state when
// they query the animator. eventsFromStart lets an event placed exactly at the starting time fire.
bool Animator::Enter(int layer, int state, float time) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    playback.state = state;
    playback.time = time;
    playback.entered = true;
    playback.eventsFromStart = true;
    return NotifyBehaviours(layer, true);
}

// The state number is left unchanged, so the behaviours called here belong to the state being left
// and are given its info.
bool Animator::Leave(int layer) {
    layers_[static_cast<std::size_t>(layer)].entered = false;
    return NotifyBehaviours(layer, false);
}

bool Animator::NotifyBehaviours(int layer, bool entering) {
    const auto state = static_cast<std::size_t>(layers_[static_cast<std::size_t>(layer)].state);
    const auto& behaviours = behaviours_[static_cast<std::size_t>(layer)][state];
    if (behaviours.empty()) {
        return true;
    }
    // Taken once, so all behaviours of the state receive the same values even if one of them
    // changes the speed.
    const AnimatorStateInfo info = StateInfo(layer);
    const Ref<Animator> self(this);
    const std::uint32_t generation = generation_;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        // A throwing behaviour is logged and the next one still runs. The name is read only while
        // the animator exists, since the behaviour may have destroyed it before throwing.
        try {
            if (entering) {
                behaviours[i]->OnStateEnter(*this, info, layer);
            } else {
                behaviours[i]->OnStateExit(*this, info, layer);
            }
        } catch (...) {
            Debug::LogError(fmt::format("Animator on '{}': a state behaviour's {} failed: {}",
                                        self ? Name() : "(destroyed)", entering ? "enter" : "exit",
                                        DescribeCurrentException()));
        }
        if (!StillRunning(self, generation)) {
            return false;
        }
    }
    return true;
}

// Fires the events after `from` up to and including `to`. Leaving out the start keeps an event on
// the border of two frames from firing twice. The first span after an enter includes its start, as
// no earlier span covered it.
bool Animator::FireEvents(int layer, float from, float to) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const bool fromStart = std::exchange(playback.eventsFromStart, false);
    // Held: a handler may give the animator another controller.
    const std::shared_ptr<const AnimationClipContent> clip =
        graph_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playback.state)].clip;
    if (!clip || clip->events.empty()) {
        return true;
    }
    const bool loops = clip->loop && clip->length > 0.0f;
    float firstLoop = 0.0f;
    float lastLoop = 0.0f;
    if (loops) {
        lastLoop = std::floor(to / clip->length);
        // Keeps the latest loops when a span covers too many: if it ends in loop 100, firing
        // begins at loop 36 and events of earlier loops are dropped.
        firstLoop = std::max(std::floor(from / clip->length), lastLoop - kMaxEventLoopsPerAdvance);
    }
    const Ref<Animator> self(this);
    const std::uint32_t generation = generation_;
    // Time keeps growing across loops, so each event is shifted by whole clip lengths. For a 1
    // second loop played from 0.8 to 2.3, an event at 0.5 is tried at 0.5, 1.5 and 2.5, and only
    // 1.5 fires. A clip that does not loop gets a single pass.
    for (float loop = firstLoop; loop <= lastLoop; loop += 1.0f) {
        for (const auto& event : clip->events) {
            const float at = loops ? loop * clip->length + event.time : event.time;
            if ((fromStart ? at < from : at <= from) || at > to) {
                continue;
            }
            RaiseEvent(event);
            if (!StillRunning(self, generation)) {
                return false;
            }
        }
    }
    return true;
}

// Handlers run from a copy of the list, so one added during the event first hears the next event,
// and one removed during it is still in this round. Only the animator's destruction ends the round
// early; being disabled or reset is noticed afterwards by FireEvents.
void Animator::RaiseEvent(const AnimationEvent& event) {
    const auto found = eventHandlers_.find(event.functionName);
    if (found == eventHandlers_.end() || std::none_of(found->second.begin(), found->second.end(), IsAlive)) {
        Debug::LogWarning(fmt::format("Animator on '{}': nothing handles the animation event '{}'", Name(),
                                      event.functionName));
        return;
    }
    // A handler may add or remove handlers, or end this animator.
    const std::vector<EventHandler> handlers = found->second;
    const Ref<Animator> self(this);
    for (const auto& handler : handlers) {
        try {
            std::visit(
                [&event](const auto& action) {
                    // The kind of delegate decides at compile time whether the event's parameters
                    // are passed.
                    if constexpr (std::is_invocable_v<decltype(action)>) {
                        action();
                    } else {
                        action(event);
                    }
                },
                handler);
        } catch (...) {
            Debug::LogError(fmt::format("The handler of the animation event '{}' failed: {}",
                                        event.functionName, DescribeCurrentException()));
        }
        // The handler map belongs to the animator, so it must not be touched once the animator is
        // gone.
        if (!self) {
            return;
        }
    }
    // Drops handlers that are no longer alive. The lookup is repeated because handlers may have
    // changed the map. A list left empty stays under its name, and the next such event is reported
    // as unhandled.
    if (const auto again = eventHandlers_.find(event.functionName); again != eventHandlers_.end()) {
        std::erase_if(again->second, [](const EventHandler& handler) { return !IsAlive(handler); });
    }
}

// Empty delegates are ignored. Equal handlers are not merged: one added twice is called twice per
// event and needs two removals.
void Animator::AddEventHandler(std::string functionName, EventHandler handler) {
    if (!std::visit([](const auto& action) { return static_cast<bool>(action); }, handler)) {
        return;
    }
    eventHandlers_[std::move(functionName)].push_back(std::move(handler));
}

// Removes the first equal entry and keeps the others in order. Handlers of different kinds never
// compare equal, because the variant compares its active type first.
bool Animator::RemoveEventHandler(std::string_view functionName, const EventHandler& handler) {
    const auto found = eventHandlers_.find(functionName);
    if (found == eventHandlers_.end()) {
        return false;
    }
    auto& handlers = found->second;
    const auto match = std::find(handlers.begin(), handlers.end(), handler);
    if (match == handlers.end()) {
        return false;
    }
    handlers.erase(match);
    return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    RequestPlay(layer, StringToHash(stateName), normalizedTime, stateName);
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    RequestPlay(layer, stateHash, normalizedTime, fmt::format("#{}", stateHash));
}

// Only records the request; AdvanceLayer carries it out. A later request for the same layer
// replaces an earlier one. Called from an event or behaviour, it takes effect in the same advance
// if its layer comes after the one being advanced, otherwise in the next.
void Animator::RequestPlay(int layer, std::int32_t stateHash, float normalizedTime,
                           std::string_view shownName) {
    if (!graph_ || !IsLive()) {
        Debug::LogWarning(fmt::format("Animator on '{}' cannot play '{}': {}", Name(), shownName,
                                      graph_ ? "it is not active" : "it has no controller"));
        return;
    }
    // Any negative layer searches all layers from the first and stops at the first match. A layer
    // number past the end matches none and reaches the error below.
    for (int candidate = 0; candidate < LayerCount(); ++candidate) {
        if (layer >= 0 && candidate != layer) {
            continue;
        }
        const int state = graph_->layers[static_cast<std::size_t>(candidate)].FindState(stateHash);
        if (state >= 0) {
            layers_[static_cast<std::size_t>(candidate)].pending = {state, normalizedTime};
            return;
        }
    }
    Debug::LogError(fmt::format("Animator on '{}': there is no state '{}' to play{}", Name(), shownName,
                                layer >= 0 ? fmt::format(" in layer {}", layer) : std::string()));
}

// Common gate of the parameter accessors: a result of 0 or more is a valid index into both
// parameters_ and the graph's parameters. The size test guards the value list separately, since it
// is filled by Reset and not together with the graph.
int Animator::ParameterIndex(std::int32_t hash, std::initializer_list<AnimatorParameterType> types,
                             const char* operation) const {
    const int index = graph_ ? graph_->FindParameter(hash) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= parameters_.size()) {
        Debug::LogWarning(fmt::format("Animator on '{}': {} of a parameter that does not exist (#{})", Name(),
                                      operation, hash));
        return -1;
    }
    const auto type = graph_->parameters[static_cast<std::size_t>(index)].type;
    if (std::find(types.begin(), types.end(), type) == types.end()) {
        Debug::LogWarning(fmt::format("Animator on '{}': {} of the parameter '{}', which is of another type",
                                      Name(), operation,
                                      graph_->parameters[static_cast<std::size_t>(index)].name));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::int32_t hash) {
    if (const int index = ParameterIndex(hash, {AnimatorParameterType::Trigger}, "SetTrigger"); index >= 0) {
        parameters_[static_cast<std::size_t>(index)] = 1.0f;
    }
}

void Animator::ResetTrigger(std::int32_t hash) {
    if (const int index = ParameterIndex(hash, {AnimatorParameterType::Trigger}, "ResetTrigger");
        index >= 0) {
        parameters_[static_cast<std::size_t>(index)] = 0.0f;
    }
}

void Animator::SetBool(std::int32_t hash, bool value) {
    if (const int index = ParameterIndex(hash, {AnimatorParameterType::Bool}, "SetBool"); index >= 0) {
        parameters_[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
    }
}

// Triggers can be read as well, giving true while one is set and not yet used by a transition.
bool Animator::GetBool(std::int32_t hash) const {
    const int index =
        ParameterIndex(hash, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "GetBool");
    return index >= 0 && parameters_[static_cast<std::size_t>(index)] != 0.0f;
}

void Animator::SetFloat(std::int32_t hash, float value) {
    if (const int index = ParameterIndex(hash, {AnimatorParameterType::Float}, "SetFloat"); index >= 0) {
        parameters_[static_cast<std::size_t>(index)] = value;
    }
}

float Animator::GetFloat(std::int32_t hash) const {
    const int index = ParameterIndex(hash, {AnimatorParameterType::Float}, "GetFloat");
    return index >= 0 ? parameters_[static_cast<std::size_t>(index)] : 0.0f;
}

// Kept as a float like the other parameters, which represents whole numbers exactly up to 16777216
// in size.
void Animator::SetInteger(std::int32_t hash, int value) {
    if (const int index = ParameterIndex(hash, {AnimatorParameterType::Int}, "SetInteger"); index >= 0) {
        parameters_[static_cast<std::size_t>(index)] = static_cast<float>(value);
    }
}

int Animator::GetInteger(std::int32_t hash) const {
    const int index = ParameterIndex(hash, {AnimatorParameterType::Int}, "GetInteger");
    return index >= 0 ? static_cast<int>(parameters_[static_cast<std::size_t>(index)]) : 0;
}

// Counts the playback entries, so it is 0 without a controller, and a layer number below it is
// valid for layers_.
int Animator::LayerCount() const noexcept {
    return static_cast<int>(layers_.size());
}

// With duplicate names the first layer is found.
int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!graph_) {
        return -1;
    }
    for (std::size_t i = 0; i < graph_->layers.size(); ++i) {
        if (graph_->layers[i].name == layerName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return 0.0f;
    }
    return layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

// Layer 0 is refused because its weight is fixed. Others are clamped, so 1.5 is stored as 1. The
// value lasts until the next Reset, which restores the graph's weight.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= LayerCount()) {
        return;
    }
    layers_[static_cast<std::size_t>(layer)].weight = Mathf::Clamp01(weight);
}

AnimatorStateInfo Animator::StateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount() || layers_[static_cast<std::size_t>(layer)].state < 0) {
        return {};
    }
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& state =
        graph_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playback.state)];
    AnimatorStateInfo info;
    info.shortNameHash = state.shortNameHash;
    info.fullPathHash = state.fullPathHash;
    info.length = state.Length();
    // Whole loops are included: 3 seconds into a 2 second state gives 1.5, halfway through the
    // second pass.
    info.normalizedTime = playback.time / info.length;
    // Combines the state's speed with the animator's, so a state speed of 2 on an animator at 0.5
    // reports 1.
    info.speed = state.speed * speed_;
    info.loop = state.clip && state.clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return StateInfo(layer);
}

bool Animator::HasState(int layer, std::int32_t stateHash) const {
    return graph_ && layer >= 0 && layer < static_cast<int>(graph_->layers.size()) &&
           graph_->layers[static_cast<std::size_t>(layer)].FindState(stateHash) >= 0;
}

// Lists them by layer, then state, then their order in the state, which decides what GetBehaviour
// finds first. The pointers are not owning: after SetController replaces the behaviours, the old
// ones last only until the next advance.
std::vector<StateMachineBehaviour*> Animator::AllBehaviours() const {
    std::vector<StateMachineBehaviour*> all;
    for (const auto& layer : behaviours_) {
        for (const auto& state : layer) {
            for (const auto& behaviour : state) {
                all.push_back(behaviour.get());
            }
        }
    }
    return all;
}

}  // namespace engine
