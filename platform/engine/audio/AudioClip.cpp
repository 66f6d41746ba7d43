/*
 * Checks a clip's sample layout once, on construction, and then shares the samples as immutable
 * data, so the division in Length needs no check of its own. Loading by path goes to the run's
 * AudioClipCache, which keeps the clips.
 */
#include "platform/engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioClipCache.h"

namespace engine {
namespace {

constexpr double kPlaceholderSeconds = 0.25;

}  // namespace

AudioClip::AudioClip(std::string name, AudioSamples samples) : Object(std::move(name)) {
    if (samples.channels < 1 || samples.channels > 2 || samples.frequency <= 0) {
        throw std::invalid_argument(fmt::format("AudioClip '{}': {} channels at {} Hz cannot be mixed",
                                                Name(), samples.channels, samples.frequency));
    }
    samples_ = std::make_shared<const AudioSamples>(std::move(samples));
}

std::unique_ptr<AudioClip> AudioClip::SilentPlaceholder(std::string name) {
    AudioSamples silence;
    // One sample is one frame here, since AudioSamples defaults to one channel at kMixFrequency:
    // 0.25 × 44100 gives 11025 frames, a Length of 0.25 s.
    silence.interleaved.assign(static_cast<std::size_t>(kPlaceholderSeconds * kMixFrequency), 0.0f);
    auto clip = std::make_unique<AudioClip>(std::move(name), std::move(silence));
    clip->placeholder_ = true;
    return clip;
}

float AudioClip::Length() const noexcept {
    return static_cast<float>(static_cast<double>(samples_->Frames()) / samples_->frequency);
}

AudioClip* AssetLoader<AudioClip>::Load(std::string_view path) {
    return PerRun<AudioClipCache>().Load(path);
}

}  // namespace engine
