#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace Quillmoss::Http {

// The codes a code field knows without asking a service, authored in content so that none is in the code.
// Never logged.
class CodesSettings final : public engine::ScriptableObject {
public:
    static constexpr std::string_view ResourcePath = "Settings/Codes";

    // The promo field's local secrets.
    std::vector<std::string> promoSecrets;
    // The safe-codes field's local codes.
    std::vector<std::string> localCheatCodes;

    ENGINE_JSON_FIELDS(CodesSettings, promoSecrets, localCheatCodes)

    // The authored record; an empty one, with a logged error, when it is missing.
    [[nodiscard]] static const CodesSettings& Current();
};

}  // namespace Quillmoss::Http
