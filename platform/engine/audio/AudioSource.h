#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/MixVoice.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Plays a clip at its object's place, into a mixer group (none: straight to the output).
//
// Its gain is volume × the group's amplitude × the spatial factor: a spatial blend of 0 ignores the
// listener, 1 attenuates by 1/distance beyond MinDistance (minDistance ÷ distance, held from
// MaxDistance on). Playback moves on with the frames' real time (see AudioSystem): GetTime is where it
// is, and a clip without loop stops at its end (IsPlaying false, time back to 0). A source plays only
// while its object is active and it is enabled; disabling it stops everything it plays.
class AudioSource final : public Behaviour {
public:
    [[nodiscard]] const Ref<AudioClip>& Clip() const noexcept { return clip_; }
    // Another clip stops what plays and rewinds.
    void SetClip(Ref<AudioClip> clip);

    [[nodiscard]] float Volume() const noexcept { return volume_; }
    void SetVolume(float volume) noexcept;  // clamped to 0..1
    [[nodiscard]] float Pitch() const noexcept { return pitch_; }
    void SetPitch(float pitch) noexcept;  // clamped to 0..3; 2 plays twice as fast and an octave up
    [[nodiscard]] float SpatialBlend() const noexcept { return spatialBlend_; }
    void SetSpatialBlend(float blend) noexcept;  // clamped to 0..1
    [[nodiscard]] float MinDistance() const noexcept { return minDistance_; }
    void SetMinDistance(float distance) noexcept;  // at least 0
    [[nodiscard]] float MaxDistance() const noexcept { return maxDistance_; }
    void SetMaxDistance(float distance) noexcept;  // at least MinDistance
    // 0 is the most important, 256 the least; for code that chooses which sounds to keep.
    [[nodiscard]] int Priority() const noexcept { return priority_; }
    void SetPriority(int priority) noexcept;  // clamped to 0..256
    [[nodiscard]] bool Loop() const noexcept { return loop_; }
    void SetLoop(bool loop) noexcept { loop_ = loop; }
    [[nodiscard]] const Ref<AudioMixerGroup>& OutputAudioMixerGroup() const noexcept { return output_; }
    void SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group) noexcept { output_ = std::move(group); }

    // Starts the clip from the time set while stopped (else from 0); restarts it from 0 when it plays;
    // resumes it when paused. A disabled source logs a warning and plays nothing.
    void Play();
    void Stop();
    void Pause() noexcept;
    void UnPause() noexcept { paused_ = false; }
    // Plays another clip once over whatever plays, at volume × `volumeScale`; Stop and Pause reach it too.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays and the source is not paused.
    [[nodiscard]] bool IsPlaying() const noexcept;
    // Seconds into the clip.
    [[nodiscard]] float GetTime() const noexcept;
    // Jumps there while playing, else sets where Play starts; clamped to the clip's length.
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        std::shared_ptr<const AudioSamples> samples;
        double position = 0.0;
        std::uint64_t id = 0;
        float volumeScale = 1.0f;
    };

    // What the system asks each frame: the voices to mix now, and then to move on by `frames`.
    void CollectVoices(MixSnapshot& snapshot, const std::optional<Vector3>& listener) const;
    void Advance(std::int64_t frames);

    [[nodiscard]] bool CanPlay(std::string_view call) const;
    [[nodiscard]] Voice StartVoice(const AudioClip& clip, double position, float volumeScale) const;
    [[nodiscard]] float Gain(const std::optional<Vector3>& listener) const;
    [[nodiscard]] double Step(const AudioSamples& samples) const noexcept;

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    int priority_ = 128;
    bool loop_ = false;
    bool paused_ = false;
    std::optional<Voice> clipVoice_;
    double startPosition_ = 0.0;  // in frames of the clip, for the next Play
    std::vector<Voice> oneShots_;
};

}  // namespace engine
