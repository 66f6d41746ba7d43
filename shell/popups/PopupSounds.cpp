#include "shell/popups/PopupSounds.h"

#include "platform/engine/app/PerRun.h"

namespace Quillmoss::CentrilizedManager {
namespace {

struct InstalledSounds {
    std::shared_ptr<PopupSounds> sounds;
};

}  // namespace

void PopupSounds::Install(std::shared_ptr<PopupSounds> sounds) {
    engine::PerRun<InstalledSounds>().sounds = std::move(sounds);
}

void PopupSounds::PlaySound(std::string_view soundName) {
    if (soundName.empty()) {
        return;
    }
    const InstalledSounds* installed = engine::FindPerRun<InstalledSounds>();
    if (installed != nullptr && installed->sounds) {
        installed->sounds->Play(soundName);
    }
}

}  // namespace Quillmoss::CentrilizedManager
