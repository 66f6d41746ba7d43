/*
 * Walks the parent chain to derive a group's path and its overall loudness.
 */
#include "platform/engine/audio/AudioMixerGroup.h"

#include "platform/engine/audio/AudioLevels.h"
#include "platform/engine/audio/AudioMixer.h"

namespace engine {

Ref<AudioMixer> AudioMixerGroup::Mixer() const noexcept {
    return Ref<AudioMixer>(mixer_);
}

std::string AudioMixerGroup::Path() const {
    return parent_ != nullptr ? parent_->Path() + "/" + Name() : Name();
}

float AudioMixerGroup::Amplitude() const noexcept {
    float amplitude = 1.0f;
    // Stops early at 0, which no parent can raise. Example: -20 dB feeding -20 dB gives 0.1 × 0.1
    // = 0.01.
    for (const AudioMixerGroup* group = this; group != nullptr && amplitude != 0.0f; group = group->parent_) {
        amplitude *= DecibelsToAmplitude(group->volume_);
    }
    return amplitude;
}

}  // namespace engine
