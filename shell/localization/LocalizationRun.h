#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/core/Ref.h"

namespace Lexmere {

class Localization;

// What the layer's statics hold for one run of the engine.
struct LocalizationRun {
    bool loadAttempted = false;
    engine::Ref<Localization> instance;
    std::map<std::string, std::int32_t, std::less<>> languagesCodes;
};

}  // namespace Lexmere
