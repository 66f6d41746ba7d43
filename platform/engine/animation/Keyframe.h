#pragma once

#include "platform/engine/json/JsonMapping.h"

namespace engine {

// One key of an animation curve: the value at a time, and the slopes (value per unit of time) with which
// the curve arrives at it and leaves it. An infinite tangent makes the segment on that side a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    // Flat: a key that the curve passes with zero slope.
    constexpr Keyframe(float timeAt, float valueAt) : time(timeAt), value(valueAt) {}
    constexpr Keyframe(float timeAt, float valueAt, float inSlope, float outSlope)
        : time(timeAt), value(valueAt), inTangent(inSlope), outTangent(outSlope) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;

    ENGINE_JSON_FIELDS(Keyframe, time, value, inTangent, outTangent)
};

}  // namespace engine
