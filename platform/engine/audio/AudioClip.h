#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioFormat.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/resources/AssetLoader.h"

namespace engine {

// A sound: its samples and how they are laid out. Loaded from "<path>.wav" by Resources::Load<AudioClip>
// (see AudioClipCache), or made from samples in code.
class AudioClip final : public Object {
public:
    // Throws std::invalid_argument for a layout the mix cannot read (not one or two channels, a rate
    // that is not positive).
    AudioClip(std::string name, AudioSamples samples);

    // What stands in for a clip that could not be read: a short silence under the asked-for name, so
    // code that finds clips by name still finds it.
    [[nodiscard]] static std::unique_ptr<AudioClip> SilentPlaceholder(std::string name);

    // Seconds.
    [[nodiscard]] float Length() const noexcept;
    // Frames (a sample of each channel).
    [[nodiscard]] int Samples() const noexcept { return static_cast<int>(samples_->Frames()); }
    [[nodiscard]] int Channels() const noexcept { return samples_->channels; }
    [[nodiscard]] int Frequency() const noexcept { return samples_->frequency; }
    [[nodiscard]] bool IsPlaceholder() const noexcept { return placeholder_; }

    // Shared with the mix, which may still read it after the clip is gone.
    [[nodiscard]] const std::shared_ptr<const AudioSamples>& Data() const noexcept { return samples_; }

private:
    std::shared_ptr<const AudioSamples> samples_;
    bool placeholder_ = false;
};

template <>
struct AssetLoader<AudioClip> {
    static AudioClip* Load(std::string_view path);
};

}  // namespace engine
