#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/audio/AudioFormat.h"

namespace engine {

// One sound as the main thread hands it to the mix: plain data only, never an engine object, so the
// device's thread can read it.
struct MixVoice {
    // A new id whenever playback starts or jumps, so the mix knows to take `position` over its own.
    std::uint64_t id = 0;
    std::shared_ptr<const AudioSamples> samples;
    // Where the voice is, in frames of its samples, when the snapshot was taken.
    double position = 0.0;
    // Frames of its samples per frame of the mix (pitch and rate together).
    double step = 1.0;
    float gain = 1.0f;
    bool loop = false;
};

// The voices that sound now. The main thread publishes a new one every frame.
using MixSnapshot = std::vector<MixVoice>;

// Where a voice is after `frames` frames of the mix from `position`; none once a voice without loop has
// played past its end. The main thread and the mix both step voices through this, so on a device that
// advances with the frames both agree to the sample.
[[nodiscard]] std::optional<double> AdvanceVoice(double position, double step, std::int64_t frames,
                                                 std::size_t length, bool loop) noexcept;

}  // namespace engine
