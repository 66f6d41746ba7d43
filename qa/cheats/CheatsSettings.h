#pragma once

#include <string>
#include <string_view>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace VoveVuzuruzad::Cheats {

// The QA console's build settings, authored in content so that no access code lives in the code.
class CheatsSettings final : public engine::ScriptableObject {
public:
    static constexpr std::string_view ResourcePath = "Settings/Cheats";

    // The redeemed code whose use count switches the save snapshots on for a device. Never logged.
    std::string snapshotAccessCode;

    ENGINE_JSON_FIELDS(CheatsSettings, snapshotAccessCode)

    // The authored code, or empty (logged) when the settings are missing, which leaves the snapshots off.
    [[nodiscard]] static std::string SnapshotAccessCode();
};

}  // namespace VoveVuzuruzad::Cheats
