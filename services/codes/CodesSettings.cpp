/*
 * Looks the settings up in the resources at each call, and falls back to an empty set with a
 * logged error.
 */
#include "services/codes/CodesSettings.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"

namespace Quillmoss::Http {
namespace {

struct MissingCodesSettings {
    CodesSettings empty;
};

}  // namespace

const CodesSettings& CodesSettings::Current() {
    if (const auto settings = engine::Resources::Load<CodesSettings>(ResourcePath)) {
        return *settings;
    }
    engine::Debug::LogError("No code settings at \"" + std::string(ResourcePath) +
                            "\"; no local code is known");
    // Held for the run, so the returned reference outlives this call.
    return engine::PerRun<MissingCodesSettings>().empty;
}

}  // namespace Quillmoss::Http
