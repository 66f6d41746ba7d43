#pragma once

#include "platform/engine/core/Find.h"
#include "shell/audio/ToolAudioManager.h"

namespace Quillmoss::AudioManagement {

// The run's audio manager for the settings and menu widgets; none when the scene has none, and then
// the widgets play and set nothing.
[[nodiscard]] inline CentrilizedManager::ToolAudioManager* FindToolAudioManager() {
    return engine::FindObjectOfType<CentrilizedManager::ToolAudioManager>();
}

}  // namespace Quillmoss::AudioManagement
