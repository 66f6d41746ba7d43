#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/app/RenderHooks.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SoftwareMixer.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class AudioListener;
class AudioSource;

// The run's sound: the enabled sources and listeners, the software mix and the device it plays on
// (engine::PerRun<AudioSystem>()). At the end of every frame's render step it publishes what each source
// plays, at the source's gain (volume, distance to the listener, mixer groups), and then moves every
// source on by the frame's real duration, so playback time and a clip's end follow the frames whether or
// not a device is installed.
//
// Main thread only; the device's thread reaches nothing here but the mix.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Replaces the device (the old one stops first). Returns the installed device, or none when it could
    // not open.
    template <std::derived_from<AudioDevice> Device>
    Device* SetDevice(std::unique_ptr<Device> device) {
        Device* installed = device.get();
        return Install(std::move(device)) ? installed : nullptr;
    }
    [[nodiscard]] AudioDevice* GetDevice() const noexcept { return device_.get(); }

    // For sources and listeners, as they are enabled and disabled.
    void Add(AudioSource& source);
    void Remove(AudioSource& source) noexcept;
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener) noexcept;
    [[nodiscard]] std::uint64_t NextVoiceId() noexcept { return ++lastVoiceId_; }

private:
    bool Install(std::unique_ptr<AudioDevice> device);
    void MixFrame();
    [[nodiscard]] std::int64_t TakeFrames(double seconds) noexcept;
    [[nodiscard]] std::optional<Vector3> ListenerPosition() const;

    SoftwareMixer mixer_;
    std::unique_ptr<AudioDevice> device_;  // after the mix: it stops playing it before the mix goes
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    double owedFrames_ = 0.0;
    std::uint64_t lastVoiceId_ = 0;
    RenderHooks::Id hook_ = 0;
};

}  // namespace engine
