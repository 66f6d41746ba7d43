#pragma once

#include "platform/engine/core/Find.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/locator/Zeni.h"

namespace Quillmoss::AudioManagement {

// The run's audio manager for the settings and menu widgets: the locator's, else the scene's own; none
// when there is neither, and then the widgets play and set nothing.
[[nodiscard]] inline CentrilizedManager::ToolAudioManager* FindToolAudioManager() {
    if (CentrilizedManager::ToolAudioManager* audio = Zeni::AudioManager()) {
        return audio;
    }
    return engine::FindObjectOfType<CentrilizedManager::ToolAudioManager>();
}

}  // namespace Quillmoss::AudioManagement
