#pragma once

#include <string>
#include <string_view>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace engine {

// A plain (not signed-distance-field) font: one typeface file, authored as a record by resource path
// ("Fonts/TTF/DejaVuSans").
class Font final : public ScriptableObject {
public:
    static constexpr std::string_view kDefaultFace = "DejaVuSans.ttf";

    std::string face{kDefaultFace};

    ENGINE_JSON_FIELDS(Font, face)
};

}  // namespace engine
