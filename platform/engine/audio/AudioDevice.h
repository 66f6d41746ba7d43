#pragma once

#include <cstdint>

namespace engine {

class SoftwareMixer;

// Where the mix is heard. The front end installs the sound card's device; tests install the null device.
// Every call comes from the main thread; a device that renders on a thread of its own stops that thread
// before its destructor returns.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Once, when installed: start playing `mix`, which outlives the device. False when it cannot (the
    // device has logged why); it is then dropped.
    [[nodiscard]] virtual bool Open(SoftwareMixer& mix) = 0;

    // At the end of every frame, once the frame's voices are published: the frames of sound the frame
    // lasted. A device with a clock of its own may ignore it.
    virtual void OnFrame(std::int64_t frames) = 0;
};

}  // namespace engine
