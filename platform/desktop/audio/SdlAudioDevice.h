#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/audio/AudioDevice.h"

namespace desktop {

// The sound card through SDL's audio: SDL's thread asks for frames and the engine's mix renders them
// from the latest snapshot there. The driver is SDL's choice (SDL_AUDIODRIVER picks one, "disk" writes
// the frames to SDL_DISKAUDIOFILE). Closing the device stops SDL's thread before the mix can go.
class SdlAudioDevice final : public engine::AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the default output for float stereo at the mix's rate (SDL converts for the card).
    [[nodiscard]] bool Open(engine::SoftwareMixer& mix) override;
    void OnFrame(std::int64_t /*frames*/) override {}

    [[nodiscard]] const std::string& DriverName() const noexcept { return driver_; }

private:
    std::uint32_t device_ = 0;
    bool started_ = false;
    std::string driver_;
};

}  // namespace desktop
