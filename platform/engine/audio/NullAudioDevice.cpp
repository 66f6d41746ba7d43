/*
 * Collects the mix in a growing buffer: Open supplies the mix, and OnFrame then appends each
 * frame's sound behind what is already held.
 */
#include "platform/engine/audio/NullAudioDevice.h"

#include <span>

#include "platform/engine/audio/AudioFormat.h"
#include "platform/engine/audio/SoftwareMixer.h"

namespace engine {

bool NullAudioDevice::Open(SoftwareMixer& mix) {
    mix_ = &mix;
    return true;
}

void NullAudioDevice::OnFrame(std::int64_t frames) {
    if (mix_ == nullptr || frames <= 0) {
        return;
    }
    const std::size_t start = output_.size();
    // The buffer grows before the span is taken, as growth can move it; Render then fills only the
    // new part.
    output_.resize(start + static_cast<std::size_t>(frames) * kMixChannels);
    mix_->Render(std::span(output_).subspan(start));
}

std::int64_t NullAudioDevice::Frames() const noexcept {
    return static_cast<std::int64_t>(output_.size() / kMixChannels);
}

std::size_t NullAudioDevice::Index(std::int64_t frame) {
    return static_cast<std::size_t>(frame) * kMixChannels;
}

}  // namespace engine
