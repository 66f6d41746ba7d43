#pragma once

#include <string>
#include <string_view>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

// Where the settings screen sends the player for help: the support mail address and the game's website.
// Authored in content, so an address changes without a new build.
class SupportLinks final : public engine::ScriptableObject {
public:
    static constexpr std::string_view ResourcePath = "Settings/SupportLinks";

    std::string supportAddress;
    std::string website;

    ENGINE_JSON_FIELDS(SupportLinks, supportAddress, website)
};
