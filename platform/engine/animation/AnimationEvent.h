#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json/JsonMapping.h"

namespace engine {

// A call a clip makes when its playback passes `time` (seconds into the clip): the handler registered
// on the animator under `functionName` receives it with its parameters.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    std::int32_t intParameter = 0;

    ENGINE_JSON_FIELDS(AnimationEvent, time, functionName, stringParameter, floatParameter, intParameter)
};

}  // namespace engine
