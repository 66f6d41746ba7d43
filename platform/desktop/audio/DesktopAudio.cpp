/*
 * Gives the running engine its WAV decoder and SDL output; the decoder goes in first, whether or
 * not an output opens.
 */
#include "platform/desktop/audio/DesktopAudio.h"

#include <memory>

#include "platform/desktop/audio/SdlAudioDevice.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/media/audio/WavDecoder.h"

namespace desktop {

bool InstallAudio() {
    media::InstallWavDecoder();
    return engine::PerRun<engine::AudioSystem>().SetDevice(std::make_unique<SdlAudioDevice>()) != nullptr;
}

}  // namespace desktop
