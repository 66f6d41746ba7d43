#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace engine {

// The authored form of an animator's state machine, loaded by path through Resources
// ("Animators/Popup") and shared by every animator that names the path:
//
//     {"parameters": [{"name": "ready", "type": "Bool"}, {"name": "tap", "type": "Trigger"}],
//      "layers": [{"name": "Base Layer", "defaultState": "closed",
//                  "states": [{"name": "closed"},
//                             {"name": "open", "clip": "Animations/PopupOpen",
//                              "behaviours": ["NavItemOpenLink"],
//                              "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]},
//                             {"name": "idle"}],
//                  "anyStateTransitions": [{"to": "open",
//                                           "conditions": [{"parameter": "tap", "mode": "If"}]}]}]}
//
// Parameter types: "Float", "Int", "Bool", "Trigger" (defaultValue nonzero sets a flag). Condition modes:
// "If" and "IfNot" (flags and triggers), "Greater", "Less", "Equals", "NotEqual" (numbers, against the
// threshold). A transition fires on its conditions alone, or with hasExitTime once the state has played
// exitTime of its length (1 = the whole clip) and its conditions hold; it switches at once. A state
// without a clip lasts one second. Broken parts (a missing state, clip, parameter or mode) are logged as
// errors naming the controller and left out; a missing default state falls back to the layer's first.
struct AnimatorParameterRecord {
    std::string name;
    std::string type = "Float";
    float defaultValue = 0.0f;

    ENGINE_JSON_FIELDS(AnimatorParameterRecord, name, type, defaultValue)
};

struct AnimatorConditionRecord {
    std::string parameter;
    std::string mode = "If";
    float threshold = 0.0f;

    ENGINE_JSON_FIELDS(AnimatorConditionRecord, parameter, mode, threshold)
};

struct AnimatorTransitionRecord {
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    std::vector<AnimatorConditionRecord> conditions;

    ENGINE_JSON_FIELDS(AnimatorTransitionRecord, to, hasExitTime, exitTime, conditions)
};

struct AnimatorStateRecord {
    std::string name;
    // A clip's resource path; empty for a state that animates nothing.
    std::string clip;
    float speed = 1.0f;
    // Registered state behaviour type names (see StateMachineBehaviours).
    std::vector<std::string> behaviours;
    std::vector<AnimatorTransitionRecord> transitions;

    ENGINE_JSON_FIELDS(AnimatorStateRecord, name, clip, speed, behaviours, transitions)
};

struct AnimatorLayerRecord {
    std::string name = "Base Layer";
    float weight = 1.0f;
    std::string defaultState;
    std::vector<AnimatorStateRecord> states;
    std::vector<AnimatorTransitionRecord> anyStateTransitions;

    ENGINE_JSON_FIELDS(AnimatorLayerRecord, name, weight, defaultState, states, anyStateTransitions)
};

class AnimatorController final : public ScriptableObject {
public:
    // The state machine, built from the records on first use after each read (the clips load then);
    // the same object for every animator until the record is read again.
    [[nodiscard]] std::shared_ptr<const AnimatorGraph> Graph() const;

private:
    friend struct JsonCodec<AnimatorController>;

    void OnAfterDeserialize() { graph_.reset(); }

    std::vector<AnimatorParameterRecord> parameters;
    std::vector<AnimatorLayerRecord> layers;
    mutable std::shared_ptr<const AnimatorGraph> graph_;

    ENGINE_JSON_FIELDS(AnimatorController, parameters, layers)
};

}  // namespace engine
