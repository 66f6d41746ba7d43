/*
 * Turns requests by name, type or clip into calls on the audio manager: it looks the clip up in
 * the scene's music or sound collections, picks track, volume and blend, and hands back the id it
 * is given. SetManagers has to come before Init, which does nothing without an audio manager and
 * otherwise starts it before setting the track levels. Where a stored level scales a sound's own
 * volume, it is read once, as the sound starts.
 */
#include "shell/audio/ToolAudioManager.h"

#include <limits>

#include "shell/audio/TrackLevel.h"

namespace Quillmoss::CentrilizedManager {

using AudioManagement::LevelToDecibels;
using AudioManagement::StoredLevel;
using AudioManagement::TrackName;

namespace {

constexpr std::int32_t kCollectionPriority = 128;
constexpr float kLooseSfxVolume = 0.6f;
constexpr float kMusicFadeStep = 0.1f;
constexpr float kMusicFadeInterval = 0.05f;
// These names are also the preference keys that StoredLevel reads, so a renamed track would start
// again at full level.
constexpr std::string_view kMusicTrack = "MUSIC";
constexpr std::string_view kSfxTrack = "SFX";

}  // namespace

void ToolAudioManager::Init() {
    if (!_aManager) {
        return;
    }
    _aManager->InitializeAudioManagement();
    for (const std::string_view track : {kMusicTrack, kSfxTrack}) {
        _aManager->SetTrackVolume(track, LevelToDecibels(StoredLevel(track)), 0.0f);
    }
}

void ToolAudioManager::SetVolumeLevelForTrack(ACollectionGroup group, float decibels, float fadeTime) {
    if (_aManager) {
        _aManager->SetTrackVolume(TrackName(group), decibels, fadeTime);
    }
}

float ToolAudioManager::GetVolumeForTrack(ACollectionGroup group) const {
    // Without a manager the answer is the lowest finite float, since 0 decibels would mean a track
    // at full level.
    return _aManager ? _aManager->GetTrackVolume(TrackName(group)) : std::numeric_limits<float>::lowest();
}

engine::Ref<AudioManagement::AudioCollection> ToolAudioManager::Collection(ACollectionType type) const {
    return _cManager ? _cManager->GetCollectionByName(type) : nullptr;
}

ToolAudioManager::ClipRef ToolAudioManager::Music(std::string_view name) const {
    return _musicManager ? _musicManager->GetMusicByName(name) : nullptr;
}

std::uint64_t ToolAudioManager::PlayFromCollection(const AudioManagement::AudioCollection& collection,
                                                   const ClipRef& clip, float volume, bool loop) {
    if (!_aManager) {
        return 0;
    }
    return _aManager->PlayOneShotSound(TrackName(collection.audioGroup), clip, GetTransform().Position(),
                                       volume, collection.spatialBlend, kCollectionPriority, loop);
}

std::uint64_t ToolAudioManager::PlayOnSfxTrack(const ClipRef& clip, float volume, float spatialBlend) {
    if (!_aManager) {
        return 0;
    }
    return _aManager->PlayOneShotSound(kSfxTrack, clip, GetTransform().Position(), volume, spatialBlend,
                                       kCollectionPriority, false);
}

std::uint64_t ToolAudioManager::PlayMusic(std::string_view name, float startTime) {
    const ClipRef clip = Music(name);
    // A lookup without a result ends here, before the audio manager is asked to change what is
    // playing.
    if (!clip || !_aManager) {
        return 0;
    }
    // Music plays at volume 1 and leaves the player's level to the track, which Init sets from the
    // preferences.
    return _aManager->PlayMusicWithLoop(kMusicTrack, clip, GetTransform().Position(), 1.0f, 0.0f,
                                        kMusicFadeStep, kMusicFadeInterval, startTime);
}

void ToolAudioManager::StopMusic() {
    if (_aManager) {
        _aManager->StopMusic();
    }
}

void ToolAudioManager::PlaySoundFromCollection(ACollectionType type) {
    if (const auto collection = Collection(type)) {
        // The collection's volume is scaled by the stored sound level: 0.8 at a level of 0.5 plays
        // at 0.4.
        PlayFromCollection(*collection, collection->audioClip(), collection->volume * StoredLevel(kSfxTrack),
                           false);
    }
}

void ToolAudioManager::PlaySoundFromCollection(ACollectionType type, std::string_view clipName) {
    if (const auto collection = Collection(type)) {
        PlayFromCollection(*collection, collection->clipByName(clipName), collection->volume, false);
    }
}

// To end the loop, the caller passes the id returned here to StopLoopedSound, so it has to be
// kept.
std::uint64_t ToolAudioManager::PlayLoopedSound(ACollectionType type) {
    const auto collection = Collection(type);
    return collection ? PlayFromCollection(*collection, collection->audioClip(),
                                           collection->volume * StoredLevel(kSfxTrack), true)
                      : 0;
}

std::uint64_t ToolAudioManager::PlayLoopedSoundFromCollection(ACollectionType type,
                                                              std::string_view clipName) {
    const auto collection = Collection(type);
    return collection ? PlayFromCollection(*collection, collection->clipByName(clipName),
                                           collection->volume * StoredLevel(kSfxTrack), true)
                      : 0;
}

void ToolAudioManager::StopLoopedSound(std::uint64_t id, float delay) {
    if (_aManager) {
        _aManager->StopSound(id, delay);
    }
}

std::uint64_t ToolAudioManager::PlaySFX(std::string_view name, float /*startTime*/) {
    // The name is looked up among the music clips, not in a sound collection, and the clip plays
    // at the fixed loose volume with a blend of 1.
    return PlayOnSfxTrack(Music(name), kLooseSfxVolume, 1.0f);
}

std::uint64_t ToolAudioManager::PlaySFXByName(ACollectionType type, std::string_view name,
                                              float /*startTime*/) {
    const auto collection = Collection(type);
    // Just the clip comes from the collection: its own volume, track and blend are passed over for
    // volume 1, the SFX track and a blend of 0.
    return collection ? PlayOnSfxTrack(collection->clipByName(name), 1.0f, 0.0f) : 0;
}

std::uint64_t ToolAudioManager::PlayAudioClip(const ClipRef& clip) {
    return PlayOnSfxTrack(clip, kLooseSfxVolume, 1.0f);
}

std::uint64_t ToolAudioManager::PlayAdaptiveSound(std::string_view name, float startTime, bool loop,
                                                  std::uint64_t idToReplace) {
    const ClipRef clip = Music(name);
    if (!_aManager) {
        return 0;
    }
    // Unlike PlayMusic, this passes the stored music level as the sound's own volume, so a level
    // of 0.5 starts it at 0.5.
    return _aManager->PlayAdaptiveSound(kMusicTrack, clip, StoredLevel(kMusicTrack), 0.0f,
                                        kCollectionPriority, true, startTime, loop, idToReplace, false);
}

float ToolAudioManager::GetCurrentTimeForAdaptiveAudio(std::uint64_t id) const {
    return _aManager ? _aManager->GetCurrentTimeOfItem(id) : 0.0f;
}

float ToolAudioManager::GetCurrentTimeForMusic(std::uint64_t id) const {
    return _aManager ? _aManager->GetCurrentTimeOfMusic(id) : 0.0f;
}

void ToolAudioManager::StopAdaptiveSound(std::uint64_t id, float delay) {
    if (_aManager) {
        _aManager->StopAdaptiveSound(id, delay);
    }
}

}  // namespace Quillmoss::CentrilizedManager
