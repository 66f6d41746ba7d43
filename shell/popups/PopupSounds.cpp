/*
 * Keeps the run's sound player in the engine's run service and forwards sound names to it.
 */
#include "shell/popups/PopupSounds.h"

#include "platform/engine/app/RunService.h"

namespace Quillmoss::CentrilizedManager {

void PopupSounds::Install(std::shared_ptr<PopupSounds> sounds) {
    engine::RunService<PopupSounds>::Install(std::move(sounds));
}

void PopupSounds::PlaySound(std::string_view soundName) {
    // This local shared pointer keeps the player alive until Play returns.
    const std::shared_ptr<PopupSounds> sounds = engine::RunService<PopupSounds>::Installed();
    if (sounds != nullptr && !soundName.empty()) {
        sounds->Play(soundName);
    }
}

}  // namespace Quillmoss::CentrilizedManager
