#pragma once

#include <string>
#include <string_view>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

// The survey kit's per-app settings, kept in content rather than in code: they are secrets of the app's
// account at the survey service and are never logged.
class SurveyWallSettings final : public engine::ScriptableObject {
public:
    static constexpr std::string_view ResourcePath = "Settings/SurveyWall";

    std::string apiToken;
    std::string placementIdentifier;

    ENGINE_JSON_FIELDS(SurveyWallSettings, apiToken, placementIdentifier)
};
