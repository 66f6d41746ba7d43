#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "shell/audio/AudioCollections.h"
#include "shell/audio/AudioEnums.h"

namespace Quillmoss::AudioManagement {

// The scene's sound collections by type, as the scene's designer filled them.
class AudioCollectionManager final : public engine::Behaviour {
public:
    void SetCollection(ACollectionType type, engine::Ref<AudioCollection> collection) {
        _audioCollection[type] = std::move(collection);
    }
    [[nodiscard]] engine::Ref<AudioCollection> GetCollectionByName(ACollectionType type) const {
        const auto found = _audioCollection.find(type);
        return found != _audioCollection.end() ? found->second : engine::Ref<AudioCollection>{};
    }

private:
    std::map<ACollectionType, engine::Ref<AudioCollection>> _audioCollection;
};

// The scene's music clips by name, as the scene's designer filled them.
class MusicCollectionManager final : public engine::Behaviour {
public:
    void SetMusic(std::string name, engine::Ref<engine::AudioClip> clip) {
        _musicCollection[std::move(name)] = std::move(clip);
    }
    // Takes every named clip of an authored music collection.
    void AddAll(const MusicCollection& collection) {
        for (const auto& [name, clip] : collection.musicCollection) {
            SetMusic(name, clip);
        }
    }
    [[nodiscard]] engine::Ref<engine::AudioClip> GetMusicByName(std::string_view name) const {
        return FindClip(_musicCollection, name);
    }

private:
    std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>> _musicCollection;
};

}  // namespace Quillmoss::AudioManagement
