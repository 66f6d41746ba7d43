#include "shell/popups/PopupSounds.h"

#include "shell/popups/InstalledPerRun.h"

namespace Quillmoss::CentrilizedManager {

void PopupSounds::Install(std::shared_ptr<PopupSounds> sounds) {
    InstalledPerRun<PopupSounds>::Install(std::move(sounds));
}

void PopupSounds::PlaySound(std::string_view soundName) {
    PopupSounds* sounds = InstalledPerRun<PopupSounds>::Find();
    if (sounds != nullptr && !soundName.empty()) {
        sounds->Play(soundName);
    }
}

}  // namespace Quillmoss::CentrilizedManager
