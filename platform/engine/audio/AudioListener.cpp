/*
 * Keeps the audio system's listener list in step with this component's enabled state; disabling
 * without a system does nothing.
 */
#include "platform/engine/audio/AudioListener.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    PerRun<AudioSystem>().Add(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* audio = FindPerRun<AudioSystem>()) {
        audio->Remove(*this);
    }
}

}  // namespace engine
