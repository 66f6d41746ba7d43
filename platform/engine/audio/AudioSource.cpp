/*
 * Keeps playback as voices: an optional one for the clip and a list for one-shots, each with its
 * own samples and its position in clip frames. Nothing here sends sound out itself: each frame
 * AudioSystem first collects the voices into a snapshot and then advances them. Pausing leaves the
 * voices in place and makes both steps skip them, while stopping drops them. startPosition_ holds
 * a time set without a clip voice, until the next Play that starts the clip uses it up.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != clip_) {
        Stop();
        clip_ = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) noexcept {
    volume_ = Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) noexcept {
    pitch_ = Mathf::Clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) noexcept {
    spatialBlend_ = Mathf::Clamp01(blend);
}

void AudioSource::SetMinDistance(float distance) noexcept {
    minDistance_ = std::max(distance, 0.0f);
    // A larger minimum pushes the maximum up with it: with the default maximum of 500, a minimum
    // of 600 makes both 600.
    maxDistance_ = std::max(maxDistance_, minDistance_);
}

void AudioSource::SetMaxDistance(float distance) noexcept {
    maxDistance_ = std::max(distance, minDistance_);
}

void AudioSource::SetPriority(int priority) noexcept {
    priority_ = Mathf::Clamp(priority, 0, 256);
}

void AudioSource::Play() {
    if (!CanPlay("play") || !clip_) {
        return;
    }
    // Resumes only if the clip itself was paused; when just one-shots were, the code below starts
    // the clip, and clearing paused_ lets them go on too.
    if (paused_ && clipVoice_) {
        paused_ = false;
        return;
    }
    const double position = clipVoice_ ? 0.0 : startPosition_;
    clipVoice_ = StartVoice(*clip_, position, 1.0f);
    startPosition_ = 0.0;
    paused_ = false;
}

void AudioSource::Stop() {
    clipVoice_.reset();
    oneShots_.clear();
    startPosition_ = 0.0;
    paused_ = false;
}

void AudioSource::Pause() noexcept {
    // With nothing to pause the flag stays false, so a later one-shot is heard at once instead of
    // waiting for UnPause.
    paused_ = clipVoice_ || !oneShots_.empty();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!CanPlay("play a one-shot")) {
        return;
    }
    if (!clip) {
        Debug::LogWarning(fmt::format("AudioSource on '{}': PlayOneShot was given no clip", Name()));
        return;
    }
    oneShots_.push_back(StartVoice(*clip, 0.0, std::max(volumeScale, 0.0f)));
}

bool AudioSource::IsPlaying() const noexcept {
    return !paused_ && (clipVoice_ || !oneShots_.empty());
}

float AudioSource::GetTime() const noexcept {
    const AudioClip* clip = clip_.Get();
    if (clip == nullptr) {
        return 0.0f;
    }
    const double position = clipVoice_ ? clipVoice_->position : startPosition_;
    return static_cast<float>(position / clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* clip = clip_.Get();
    if (clip == nullptr) {
        return;
    }
    const double position = std::clamp(static_cast<double>(seconds) * clip->Frequency(), 0.0,
                                       static_cast<double>(clip->Samples()));
    if (clipVoice_) {
        clipVoice_->position = position;
        clipVoice_->id = PerRun<AudioSystem>().NextVoiceId();  // the mix jumps with it
    } else {
        startPosition_ = position;
    }
}

void AudioSource::OnEnable() {
    PerRun<AudioSystem>().Add(*this);
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* audio = FindPerRun<AudioSystem>()) {
        audio->Remove(*this);
    }
}

void AudioSource::CollectVoices(MixSnapshot& snapshot, const std::optional<Vector3>& listener) const {
    if (paused_) {
        return;
    }
    const float gain = Gain(listener);
    const auto add = [&](const Voice& voice, bool loop) {
        snapshot.push_back(
            {voice.id, voice.samples, voice.position, Step(*voice.samples), gain * voice.volumeScale, loop});
    };
    if (clipVoice_) {
        add(*clipVoice_, loop_);
    }
    for (const Voice& oneShot : oneShots_) {
        add(oneShot, false);
    }
}

void AudioSource::Advance(std::int64_t frames) {
    if (paused_) {
        return;
    }
    // Advances a voice; false once it has ended.
    const auto advance = [&](Voice& voice, bool loop) {
        const auto next =
            AdvanceVoice(voice.position, Step(*voice.samples), frames, voice.samples->Frames(), loop);
        // The 0 is a filler for an ended voice, which the code below drops. GetTime then reads
        // startPosition_, which Play left at 0.
        voice.position = next.value_or(0.0);
        return next.has_value();
    };
    // A clip voice also ends when its clip is gone, though it still holds the samples; one-shots
    // keep no clip handle to check and play out.
    if (clipVoice_ && (!clip_ || !advance(*clipVoice_, loop_))) {
        clipVoice_.reset();
    }
    std::erase_if(oneShots_, [&](Voice& oneShot) { return !advance(oneShot, false); });
}

bool AudioSource::CanPlay(std::string_view call) const {
    if (IsActiveAndEnabled()) {
        return true;
    }
    Debug::LogWarning(fmt::format("AudioSource on '{}': cannot {} while it is disabled", Name(), call));
    return false;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& clip, double position, float volumeScale) const {
    return {clip.Data(), position, PerRun<AudioSystem>().NextVoiceId(), volumeScale};
}

float AudioSource::Gain(const std::optional<Vector3>& listener) const {
    float spatial = 1.0f;
    if (listener && spatialBlend_ > 0.0f) {
        const float distance = Vector3::Distance(GetTransform().Position(), *listener);
        // With the default distances 1 and 500, a distance of 4 gives 0.25, and a blend of 0.5
        // makes that 0.625. From 500 on, the rolloff stays at 1/500, so distance alone does not
        // silence the source.
        const float rolloff =
            distance <= minDistance_ ? 1.0f : minDistance_ / std::min(distance, maxDistance_);
        spatial = Mathf::Lerp(1.0f, rolloff, spatialBlend_);
    }
    const AudioMixerGroup* group = output_.Get();
    return volume_ * spatial * (group != nullptr ? group->Amplitude() : 1.0f);
}

double AudioSource::Step(const AudioSamples& samples) const noexcept {
    // Clip frames per output frame: a 22050 Hz clip steps 0.5 at pitch 1 and 1.0 at pitch 2.
    return static_cast<double>(pitch_) * samples.frequency / kMixFrequency;
}

}  // namespace engine
