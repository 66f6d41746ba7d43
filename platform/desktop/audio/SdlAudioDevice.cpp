/*
 * Plays the engine's mix through SDL. Open starts the audio subsystem, opens the default output
 * and unpauses it, after which SDL's thread keeps calling RenderInto with the mix's address. The
 * mix must therefore outlive the open device.
 */
#include "platform/desktop/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <fmt/format.h>
#include <span>

#include "platform/engine/audio/AudioFormat.h"
#include "platform/engine/audio/SoftwareMixer.h"
#include "platform/engine/log/Debug.h"

namespace desktop {
namespace {

constexpr Uint16 kCallbackFrames = 1024;

// On SDL's audio thread: it reaches the mix and nothing else.
void RenderInto(void* mix, Uint8* stream, int length) {
    // The length is in bytes but the span counts floats: 1024 stereo frames are 8192 bytes, or
    // 2048 floats.
    const std::span<float> out(reinterpret_cast<float*>(stream),
                               static_cast<std::size_t>(length) / sizeof(float));
    static_cast<engine::SoftwareMixer*>(mix)->Render(out);
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    // Undoes only as much as Open achieved, with the device closed before its subsystem is shut
    // down.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // returns once SDL's thread has ended
    }
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioDevice::Open(engine::SoftwareMixer& mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogError(
            fmt::format("Audio: SDL's audio cannot start ({}); the game is silent", SDL_GetError()));
        return false;
    }
    // Set before the device is tried, so the destructor balances SDL_InitSubSystem even when no
    // output opens.
    started_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = engine::kMixFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = engine::kMixChannels;
    wanted.samples = kCallbackFrames;
    wanted.callback = RenderInto;
    wanted.userdata = &mix;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);  // 0: SDL converts to the card
    if (device_ == 0) {
        engine::Debug::LogError(
            fmt::format("Audio: no sound output opens ({}); the game is silent", SDL_GetError()));
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver != nullptr ? driver : "";
    // SDL opens devices paused; the callback starts only with this call.
    SDL_PauseAudioDevice(device_, 0);
    engine::Debug::Log(fmt::format("Audio: playing through SDL's '{}' driver", driver_));
    return true;
}

}  // namespace desktop
