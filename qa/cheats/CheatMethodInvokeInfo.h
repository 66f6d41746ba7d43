#pragma once

#include <string>
#include <vector>

#include "platform/engine/json/JsonFields.h"

namespace VoveVuzuruzad::Cheats {

// One call of a cheat method, wholly described by texts so that it can travel as JSON: the GUIDs of the
// cheat class and of its method, and each argument's full type name and text.
struct CheatMethodInvokeInfo {
    struct ParameterInfo {
        std::string type;
        std::string value;

        ENGINE_JSON_FIELDS(ParameterInfo, type, value)
    };

    std::string classGUID;
    std::string methodGUID;
    std::vector<ParameterInfo> parameters;

    ENGINE_JSON_FIELDS(CheatMethodInvokeInfo, classGUID, methodGUID, parameters)
};

}  // namespace VoveVuzuruzad::Cheats
