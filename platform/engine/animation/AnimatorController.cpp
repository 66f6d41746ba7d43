/*
 * Builds the runtime state machine of a controller from its authored records. Graph creates it on
 * first use and caches it; GraphBuilder goes through the parameters first and then the layers,
 * turning names into indexes by way of their hashes. Within a layer the states come before the
 * transitions, since a transition stores the index of its destination. A broken record is logged
 * and left out or given a fallback, so a graph always results, though it may be empty.
 */
#include "platform/engine/animation/AnimatorController.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/animation/AnimatorNameHash.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"

namespace engine {
namespace {

// Names must match exactly, including case: "Float" is found, "float" is not.
constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> kParameterTypes = {{
    {"Float", AnimatorParameterType::Float},
    {"Int", AnimatorParameterType::Int},
    {"Bool", AnimatorParameterType::Bool},
    {"Trigger", AnimatorParameterType::Trigger},
}};

constexpr std::array<std::pair<std::string_view, AnimatorConditionMode>, 6> kConditionModes = {{
    {"If", AnimatorConditionMode::If},
    {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater},
    {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},
    {"NotEqual", AnimatorConditionMode::NotEqual},
}};

// An empty result lets the caller log the unknown text in its own words.
template <class Value, std::size_t Count>
std::optional<Value> Lookup(const std::array<std::pair<std::string_view, Value>, Count>& table,
                            std::string_view name) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == name; });
    return found == table.end() ? std::nullopt : std::optional<Value>(found->second);
}

bool IsFlagMode(AnimatorConditionMode mode) {
    return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
}

bool IsFlag(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

// Builds the graph, logging each broken part of the records as it leaves it out.
class GraphBuilder {
public:
    explicit GraphBuilder(std::string_view controllerName) : controller_(controllerName) {}

    AnimatorGraph Build(const std::vector<AnimatorParameterRecord>& parameters,
                        const std::vector<AnimatorLayerRecord>& layers) {
        // Parameters must all be in place before any layer is built, because BuildCondition looks
        // up their indexes.
        for (const auto& parameter : parameters) {
            AddParameter(parameter);
        }
        if (layers.empty()) {
            Error("has no layers");
        }
        for (const auto& layer : layers) {
            graph_.layers.push_back(BuildLayer(layer));
        }
        // The move empties the builder's graph, so a builder serves for one Build.
        return std::move(graph_);
    }

private:
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Debug::LogError(fmt::format("Animator controller '{}' {}", controller_,
                                    fmt::format(format, std::forward<Args>(args)...)));
    }

    void AddParameter(const AnimatorParameterRecord& record) {
        const auto type = Lookup(kParameterTypes, record.type);
        if (!type) {
            Error("gives the parameter '{}' the unknown type '{}'", record.name, record.type);
            return;
        }
        // Two names count as the same when their hashes are equal. Lookups go by hash as well, so
        // a second entry with the same hash could not be reached.
        const std::int32_t hash = AnimatorNameHash(record.name);
        if (graph_.FindParameter(hash) >= 0) {
            Error("declares the parameter '{}' twice; the first stays", record.name);
            return;
        }
        graph_.parameters.push_back({record.name, hash, *type, record.defaultValue});
    }

    AnimatorLayer BuildLayer(const AnimatorLayerRecord& record) {
        AnimatorLayer layer;
        layer.name = record.name;
        // Build adds a layer after this method returns, so the list is still empty for the first
        // one, which gets full weight whatever its record says. Later layers are clamped: 1.5
        // becomes 1 and -0.2 becomes 0.
        layer.weight = graph_.layers.empty() ? 1.0f : std::clamp(record.weight, 0.0f, 1.0f);
        // Runs parallel to layer.states. With the records idle, idle, open the states are idle and
        // open, so open has index 1 here but 2 in the record; going by record index would give
        // transitions to the wrong state.
        std::vector<const AnimatorStateRecord*> kept;
        for (const auto& state : record.states) {
            // FindState also compares full names, so in layer "Base" a state named "Base.idle"
            // clashes with an earlier "idle".
            if (layer.FindState(AnimatorNameHash(state.name)) >= 0) {
                Error("has two states named '{}' in layer '{}'; the first stays", state.name, record.name);
                continue;
            }
            layer.states.push_back(BuildState(layer.name, state));
            kept.push_back(&state);
        }
        if (layer.states.empty()) {
            Error("has no states in layer '{}'", record.name);
            return layer;
        }
        // No default named is not an error: the index keeps its initial 0, the first state.
        if (!record.defaultState.empty()) {
            const int found = layer.FindState(AnimatorNameHash(record.defaultState));
            if (found < 0) {
                Error("names the missing default state '{}' in layer '{}'; '{}' is used", record.defaultState,
                      record.name, layer.states.front().name);
            }
            // A failed lookup gives -1, which is raised to 0, the state named in the message.
            layer.defaultState = std::max(found, 0);
        }
        // Transitions name states anywhere in the layer, so they are resolved once all states exist.
        for (std::size_t i = 0; i < kept.size(); ++i) {
            layer.states[i].transitions = BuildTransitions(layer, kept[i]->transitions, kept[i]->name);
        }
        layer.anyStateTransitions = BuildTransitions(layer, record.anyStateTransitions, "Any State");
        return layer;
    }

    AnimatorState BuildState(const std::string& layerName, const AnimatorStateRecord& record) {
        AnimatorState state;
        state.name = record.name;
        state.shortNameHash = AnimatorNameHash(record.name);
        // State "open" in layer "Base Layer" gets the hash of "Base Layer.open", so either form
        // finds it.
        state.fullPathHash = AnimatorNameHash(layerName + "." + record.name);
        state.clipPath = record.clip;
        state.speed = record.speed;
        state.behaviourTypes = record.behaviours;
        if (!record.clip.empty()) {
            if (const Ref<AnimationClip> clip = Resources::Load<AnimationClip>(record.clip)) {
                state.clip = clip->Content();
            } else {
                // The state stays without its clip, so transitions to it still resolve and its
                // Length is one second.
                Error("plays the missing clip '{}' in state '{}'", record.clip, record.name);
            }
        }
        return state;
    }

    std::vector<AnimatorTransition> BuildTransitions(const AnimatorLayer& layer,
                                                     const std::vector<AnimatorTransitionRecord>& records,
                                                     std::string_view from) {
        std::vector<AnimatorTransition> transitions;
        for (const auto& record : records) {
            // A rejected transition is skipped, and the others keep their authored order.
            if (auto transition = BuildTransition(layer, record, from)) {
                transitions.push_back(std::move(*transition));
            }
        }
        return transitions;
    }

    std::optional<AnimatorTransition> BuildTransition(const AnimatorLayer& layer,
                                                      const AnimatorTransitionRecord& record,
                                                      std::string_view from) {
        AnimatorTransition transition;
        // The destination may be written as a short or a full name, but it is searched for in this
        // layer alone.
        transition.destination = layer.FindState(AnimatorNameHash(record.to));
        if (transition.destination < 0) {
            Error("has a transition from '{}' to the missing state '{}' in layer '{}'", from, record.to,
                  layer.name);
            return std::nullopt;
        }
        transition.hasExitTime = record.hasExitTime;
        transition.exitTime = record.exitTime;
        for (const auto& condition : record.conditions) {
            auto built = BuildCondition(condition, from, record.to);
            // One bad condition drops the whole transition. Leaving out just the condition would
            // let the transition fire when the authored test would have held it back.
            if (!built) {
                return std::nullopt;
            }
            transition.conditions.push_back(*built);
        }
        // With nothing to wait for, such a transition would be free to fire at once every time.
        if (!transition.hasExitTime && transition.conditions.empty()) {
            Error("has a transition from '{}' to '{}' with neither conditions nor an exit time", from,
                  record.to);
            return std::nullopt;
        }
        return transition;
    }

    std::optional<AnimatorCondition> BuildCondition(const AnimatorConditionRecord& record,
                                                    std::string_view from, std::string_view to) {
        const int parameter = graph_.FindParameter(AnimatorNameHash(record.parameter));
        const auto mode = Lookup(kConditionModes, record.mode);
        // When both the parameter and the mode are wrong, the message names the parameter.
        if (parameter < 0 || !mode) {
            Error("has a transition from '{}' to '{}' on {} '{}'", from, to,
                  parameter < 0 ? "the missing parameter" : "the unknown mode",
                  parameter < 0 ? record.parameter : record.mode);
            return std::nullopt;
        }
        const auto type = graph_.parameters[static_cast<std::size_t>(parameter)].type;
        // Flag modes go with flag types and number modes with number types. "If" on a Trigger
        // passes, while "Greater" on a Bool is refused. Int and Float are not told apart.
        if (IsFlagMode(*mode) != IsFlag(type)) {
            Error("has a transition from '{}' to '{}' testing '{}' with '{}', which does not fit its type",
                  from, to, record.parameter, record.mode);
            return std::nullopt;
        }
        return AnimatorCondition{parameter, *mode, record.threshold};
    }

    // A view, not a copy: the name has to outlive the builder, which Graph uses within a single
    // expression.
    std::string_view controller_;
    AnimatorGraph graph_;
};

}  // namespace

// The result is above zero in every case, so a playback time can be divided by it.
float AnimatorState::Length() const {
    return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

// The first match in list order wins, and the index returned is what transitions and the default
// state store.
int AnimatorLayer::FindState(std::int32_t hash) const noexcept {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Conditions keep this index, so the order of the parameters must not change once layers are
// built.
int AnimatorGraph::FindParameter(std::int32_t nameHash) const noexcept {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The first call loads the clips and logs the faults; later calls return the cached graph. After a
// reread drops the cache, an animator still holding the old pointer keeps the old graph alive.
std::shared_ptr<const AnimatorGraph> AnimatorController::Graph() const {
    if (!graph_) {
        graph_ = std::make_shared<const AnimatorGraph>(GraphBuilder(Name()).Build(parameters, layers));
    }
    return graph_;
}

}  // namespace engine
