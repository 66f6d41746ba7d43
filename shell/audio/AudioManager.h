#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Subscription.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/LoadSceneMode.h"
#include "platform/engine/scene/Scene.h"
#include "shell/audio/AudioItems.h"

namespace Quillmoss::AudioManagement {

// Plays every sound of the game from sources made once: a pool of sound sources, two music sources for
// cross-fades and a few adaptive (layered) music sources, each routed to a track (a mixer group). Every
// sound that plays gets an id that only increases, from 2; 0 means the request was refused.
//
// Without a mixer it initialises nothing and every request is refused.
class AudioManager final : public engine::Behaviour {
public:
    using ClipRef = engine::Ref<engine::AudioClip>;

    void SetMixer(engine::Ref<engine::AudioMixer> mixer) { _mixer = std::move(mixer); }
    void SetMaxSounds(std::int32_t count) { _maxSounds = count; }
    void SetMaxAdaptiveSounds(std::int32_t count) { _maxAdaptiveSounds = count; }

    // Builds the tracks and sources; a second call changes nothing.
    void InitializeAudioManagement();

    std::uint64_t PlayOneShotSound(std::string_view track, const ClipRef& clip,
                                   const engine::Vector3& position, float volume, float spatialBlend,
                                   std::int32_t priority, bool loop);
    // Waits `delay` seconds, then plays the sound without loop.
    engine::Routine PlayOneShotSoundDelayed(std::string track, ClipRef clip, engine::Vector3 position,
                                            float volume, float spatialBlend, std::int32_t priority,
                                            float delay);
    // Cross-fades to the clip, looping, from `startTime`. Refused when the clip already plays or both music
    // sources are busy (a cross-fade is still running); a refusal leaves what plays alone.
    std::uint64_t PlayMusicWithLoop(std::string_view track, const ClipRef& clip,
                                    const engine::Vector3& position, float volume, float spatialBlend,
                                    float fadeStep, float fadeInterval, float startTime);
    std::uint64_t PlayAdaptiveSound(std::string_view track, const ClipRef& clip, float volume,
                                    float spatialBlend, std::int32_t priority, bool fadeOnReplace,
                                    float startTime, bool loop, std::uint64_t idToReplace, bool changeVolume);

    void StopSound(std::uint64_t id, float delay);
    void StopAdaptiveSound(std::uint64_t id, float delay);
    void StopMusic();

    void SetTrackVolume(std::string_view track, float decibels, float fadeTime);
    // The lowest float when there is no such track.
    [[nodiscard]] float GetTrackVolume(std::string_view track) const;
    [[nodiscard]] engine::Ref<engine::AudioMixerGroup> GetAudioGroupFromTrackName(
        std::string_view name) const;

    // Playback seconds of an adaptive layer, or of a music; 0 when that id plays nothing.
    [[nodiscard]] float GetCurrentTimeOfItem(std::uint64_t id) const;
    [[nodiscard]] float GetCurrentTimeOfMusic(std::uint64_t id) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] const TrackInfo* FindTrack(std::string_view track) const;
    void BuildItem(AMusicItem& item, std::string_view name);
    void FindListener();
    [[nodiscard]] AudioPoolItem* TakePoolItem(float unimportance);
    // Gives the source the next id and sets it up to play the clip on the track; returns the id.
    std::uint64_t Claim(AMusicItem& item, const TrackInfo& track, const ClipRef& clip, float volume,
                        float spatialBlend);
    void FreePoolItem(std::uint64_t id);
    // From the scheduled stop itself, which must not stop its own routine.
    enum class ScheduledStop { Cancel, Keep };
    void FreeAdaptiveItem(std::uint64_t id, ScheduledStop scheduledStop);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    engine::Routine StopPoolItemAfter(std::uint64_t id, float delay);
    engine::Routine StopAdaptiveItemAfter(std::uint64_t id, float delay);
    engine::Routine FadeOutMusic(AudioPoolItem* item, float step, float interval);
    engine::Routine FadeInMusic(AudioPoolItem* item, float step, float interval);
    engine::Routine FadeOutAdaptive(AMusicItem* item, std::uint64_t id);
    engine::Routine FadeTrack(std::string track, float target, float fadeTime);

    engine::Ref<engine::AudioMixer> _mixer;
    std::int32_t _maxSounds = 10;
    std::int32_t _maxAdaptiveSounds = 4;
    std::map<std::string, TrackInfo, std::less<>> _tracks;
    // Sized once at initialisation, so the items' addresses hold for the run.
    std::vector<AudioPoolItem> _pool;
    std::map<std::uint64_t, AudioPoolItem*> _activePool;
    std::uint64_t _idGiver = 0;
    engine::Ref<engine::Transform> _listenerPos;
    std::vector<AudioPoolItem> _musicSources;
    std::vector<AMusicItem> _adaptiveMusicSources;
    std::map<std::uint64_t, AMusicItem*> _activeAdativeSources;

    bool initialised_ = false;
    engine::Subscription sceneLoaded_;
};

}  // namespace Quillmoss::AudioManagement
