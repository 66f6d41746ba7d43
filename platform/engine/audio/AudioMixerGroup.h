#pragma once

#include <string>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace engine {

class AudioMixer;

// A bus of an AudioMixer that sources send their sound to: its volume in decibels, and the group it
// feeds in turn. Owned by its mixer; a handle reads none once the mixer is gone.
class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixer& mixer, const AudioMixerGroup* parent, float volume)
        : Object(std::move(name)), mixer_(&mixer), parent_(parent), volume_(volume) {}

    [[nodiscard]] Ref<AudioMixer> Mixer() const noexcept;
    [[nodiscard]] const AudioMixerGroup* Parent() const noexcept { return parent_; }
    // The names from the root group down to this one, joined by "/" ("Master/SFX").
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] float Volume() const noexcept { return volume_; }
    void SetVolume(float decibels) noexcept { volume_ = decibels; }
    // The amplitude factor of this group and every group it feeds.
    [[nodiscard]] float Amplitude() const noexcept;

private:
    AudioMixer* mixer_;
    const AudioMixerGroup* parent_;
    float volume_;
};

}  // namespace engine
