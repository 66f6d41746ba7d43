#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// What the software mix produces: 32-bit float frames, two channels interleaved (left, right), at this rate.
// Clips are kept at any rate; the mix steps through them by rate and pitch.
inline constexpr int kMixFrequency = 44100;
inline constexpr int kMixChannels = 2;

// Sound as the mix reads it: 32-bit float samples in -1..1, interleaved by channel (one or two), at
// `frequency` frames a second. Once a clip holds it, it never changes, so the device's thread may read it
// while the main thread replaces or drops the clip.
struct AudioSamples {
    std::vector<float> interleaved;
    int channels = 1;
    int frequency = kMixFrequency;

    [[nodiscard]] std::size_t Frames() const noexcept {
        return channels > 0 ? interleaved.size() / static_cast<std::size_t>(channels) : 0;
    }
};

}  // namespace engine
