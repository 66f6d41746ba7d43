#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    std::int32_t nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;
};

struct AnimatorCondition {
    int parameter = 0;  // index into the graph's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = 0;  // index into the layer's states
    bool hasExitTime = false;
    float exitTime = 1.0f;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::int32_t shortNameHash = 0;
    std::int32_t fullPathHash = 0;  // of "<layer>.<state>"
    std::string clipPath;
    // None for a state that animates nothing.
    std::shared_ptr<const AnimationClipContent> clip;
    float speed = 1.0f;
    std::vector<std::string> behaviourTypes;
    std::vector<AnimatorTransition> transitions;

    // Seconds of one playback: the clip's length, one second without a clip (or with an empty one).
    [[nodiscard]] float Length() const;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    // The state whose short or full name has this hash, or -1.
    [[nodiscard]] int FindState(std::int32_t hash) const noexcept;
};

// An animator controller made ready to run: names resolved to indexes and hashes, clips loaded. Immutable
// and shared by the animators of one controller.
struct AnimatorGraph {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // The parameter with this name hash, or -1.
    [[nodiscard]] int FindParameter(std::int32_t nameHash) const noexcept;
};

}  // namespace engine
