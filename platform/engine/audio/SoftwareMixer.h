#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/engine/audio/MixVoice.h"

namespace engine {

// Sums the voices of the latest snapshot into interleaved stereo frames for a device.
//
// Threads: the main thread publishes; one device thread at a time renders (the thread of the sound
// card's callback, or the main thread itself for a device that advances with the frames). The snapshot
// changes hands under a lock held only to swap a pointer; rendering reads nothing the main thread writes.
class SoftwareMixer {
public:
    void Publish(std::shared_ptr<const MixSnapshot> snapshot);

    // Overwrites `out` (frames × kMixChannels floats) with the mix, clamped to -1..1. Each voice goes on
    // from where the previous call left it, unless its id is new.
    void Render(std::span<float> out);

private:
    struct Playing {
        std::uint64_t id = 0;
        double position = 0.0;
        bool ended = false;
    };

    [[nodiscard]] std::shared_ptr<const MixSnapshot> Latest();
    static void MixVoiceInto(const MixVoice& voice, Playing& playing, std::span<float> out);

    std::mutex publishing_;
    std::shared_ptr<const MixSnapshot> latest_;

    std::mutex rendering_;  // uncontended; it documents (and makes checkable) that one thread renders
    std::vector<Playing> playing_;
};

}  // namespace engine
