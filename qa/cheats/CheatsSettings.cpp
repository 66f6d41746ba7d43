/*
 * Loads the settings from resources at each call and returns the access code by value, so a
 * caller's copy does not depend on the loaded settings object.
 */
#include "qa/cheats/CheatsSettings.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"

namespace VoveVuzuruzad::Cheats {

std::string CheatsSettings::SnapshotAccessCode() {
    if (const auto settings = engine::Resources::Load<CheatsSettings>(ResourcePath)) {
        return settings->snapshotAccessCode;
    }
    engine::Debug::LogError("No QA settings at \"" + std::string(ResourcePath) +
                            "\"; the save snapshots stay off");
    return {};
}

}  // namespace VoveVuzuruzad::Cheats
