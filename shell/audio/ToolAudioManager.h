#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Ref.h"
#include "shell/audio/AudioEnums.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/CollectionManagers.h"
#include "shell/locator/ZeniToolManager.h"

namespace Quillmoss::CentrilizedManager {

// The game's door to sound: music by name with cross-fades, sound effects from the collections, and the
// player's "MUSIC" and "SFX" levels on their tracks. Every request without a manager to serve it is
// refused (id 0) or does nothing.
class ToolAudioManager final : public ZeniToolManager {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.ToolAudioManager";

    using ACollectionGroup = AudioManagement::ACollectionGroup;
    using ACollectionType = AudioManagement::ACollectionType;
    using ClipRef = engine::Ref<engine::AudioClip>;

    void SetManagers(engine::Ref<AudioManagement::AudioManager> audio,
                     engine::Ref<AudioManagement::AudioCollectionManager> collections,
                     engine::Ref<AudioManagement::MusicCollectionManager> music) {
        _aManager = std::move(audio);
        _cManager = std::move(collections);
        _musicManager = std::move(music);
    }

    // Starts the audio manager and puts both tracks at the player's stored levels at once.
    void Init() override;
    [[nodiscard]] std::string_view FullTypeName() const noexcept override { return kFullTypeName; }

    void SetVolumeLevelForTrack(ACollectionGroup group, float decibels, float fadeTime);
    [[nodiscard]] float GetVolumeForTrack(ACollectionGroup group) const;

    std::uint64_t PlayMusic(std::string_view name, float startTime);
    void StopMusic();

    void PlaySoundFromCollection(ACollectionType type);
    // The named clip at the collection's own volume: the player's sound level is left to the track.
    void PlaySoundFromCollection(ACollectionType type, std::string_view clipName);
    std::uint64_t PlayLoopedSound(ACollectionType type);
    std::uint64_t PlayLoopedSoundFromCollection(ACollectionType type, std::string_view clipName);
    void StopLoopedSound(std::uint64_t id, float delay);

    // The start times are taken for the callers' sake and not used.
    std::uint64_t PlaySFX(std::string_view name, float startTime);
    std::uint64_t PlaySFXByName(ACollectionType type, std::string_view name, float startTime);
    std::uint64_t PlayAudioClip(const ClipRef& clip);

    std::uint64_t PlayAdaptiveSound(std::string_view name, float startTime, bool loop,
                                    std::uint64_t idToReplace);
    [[nodiscard]] float GetCurrentTimeForAdaptiveAudio(std::uint64_t id) const;
    [[nodiscard]] float GetCurrentTimeForMusic(std::uint64_t id) const;
    void StopAdaptiveSound(std::uint64_t id, float delay);

private:
    [[nodiscard]] engine::Ref<AudioManagement::AudioCollection> Collection(ACollectionType type) const;
    [[nodiscard]] ClipRef Music(std::string_view name) const;
    // A sound of the collection at the manager's place, on the collection's track.
    std::uint64_t PlayFromCollection(const AudioManagement::AudioCollection& collection, const ClipRef& clip,
                                     float volume, bool loop);
    std::uint64_t PlayOnSfxTrack(const ClipRef& clip, float volume, float spatialBlend);

    engine::Ref<AudioManagement::AudioManager> _aManager;
    engine::Ref<AudioManagement::AudioCollectionManager> _cManager;
    engine::Ref<AudioManagement::MusicCollectionManager> _musicManager;
};

}  // namespace Quillmoss::CentrilizedManager
