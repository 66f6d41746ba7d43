#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "shell/audio/AudioEnums.h"
#include "util/containers/AuthoredDictionary.h"

namespace Quillmoss::AudioManagement {

// A designer's set of sounds and how they play. Authored as a record whose clips are resource paths:
//
//     {"audioGroup": 0, "volume": 1, "spatialBlend": 0, "priority": 128,
//      "audioClips": ["Audio/SFX/Yes", "Audio/SFX/No"]}
//
// The clips are loaded with the record; a path without a sound file gives the engine's silent
// placeholder under that name.
class BaseAudioCollection : public engine::ScriptableObject {
public:
    ACollectionGroup audioGroup = ACollectionGroup::MUSIC;
    float volume = 1.0f;
    float spatialBlend = 1.0f;
    std::int32_t priority = 128;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;

    // The clip at `index`, or none past the end.
    [[nodiscard]] engine::Ref<engine::AudioClip> operator[](std::size_t index) const;
    // A clip drawn uniformly from the list; none for an empty list.
    [[nodiscard]] engine::Ref<engine::AudioClip> audioClip() const;
    // The last clip named exactly `name`; the first clip when none is; none for an empty list or name.
    [[nodiscard]] engine::Ref<engine::AudioClip> clipByName(std::string_view name) const;

    void OnAfterDeserialize();

private:
    std::vector<std::string> audioClipPaths_;

public:
    ENGINE_JSON_FIELDS(BaseAudioCollection, audioGroup, volume, spatialBlend, priority,
                       (audioClipPaths_, "audioClips"))
};

class AudioCollection final : public BaseAudioCollection {
public:
    ENGINE_JSON_FIELDS_WITH_BASE(AudioCollection, BaseAudioCollection)
};

// A collection with its clips also by name: "musicCollection": {"keys": ["TRIP"], "values":
// ["Audio/Music/TRIP"]}.
class MusicCollection final : public BaseAudioCollection {
public:
    std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>> musicCollection;

    [[nodiscard]] engine::Ref<engine::AudioClip> GetMusicByName(std::string_view name) const;

    void OnAfterDeserialize();

private:
    AuthoredDictionary<std::string, std::string> musicPaths_;

public:
    ENGINE_JSON_FIELDS_WITH_BASE(MusicCollection, BaseAudioCollection, (musicPaths_, "musicCollection"))
};

// A clip by name from a map of clips; none when the name is not there.
[[nodiscard]] engine::Ref<engine::AudioClip> FindClip(
    const std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>>& clips, std::string_view name);

}  // namespace Quillmoss::AudioManagement
