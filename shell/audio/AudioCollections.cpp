/*
 * Turns authored sound paths into loaded clips and finds them by index, at random or by name.
 * OnAfterDeserialize has to run once the record is read and before any lookup, since it fills the
 * clip containers from the path fields. A miss gives an empty reference, except that clipByName
 * can fall back to the first clip.
 */
#include "shell/audio/AudioCollections.h"

#include "platform/engine/random/Random.h"
#include "platform/engine/resources/Resources.h"

namespace Quillmoss::AudioManagement {

using engine::AudioClip;
using engine::Ref;

Ref<AudioClip> BaseAudioCollection::operator[](std::size_t index) const {
    return index < audioClips.size() ? audioClips[index] : Ref<AudioClip>{};
}

Ref<AudioClip> BaseAudioCollection::audioClip() const {
    if (audioClips.empty()) {
        return {};
    }
    // The upper bound is not drawn: three clips give index 0, 1 or 2.
    return audioClips[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(audioClips.size())))];
}

Ref<AudioClip> BaseAudioCollection::clipByName(std::string_view name) const {
    if (audioClips.empty() || name.empty()) {
        return {};
    }
    // Walks from the back, so with clips named Yes, No, Yes the third is returned for "Yes".
    for (auto clip = audioClips.rbegin(); clip != audioClips.rend(); ++clip) {
        if (*clip && (*clip)->Name() == name) {
            return *clip;
        }
    }
    return audioClips.front();
}

void BaseAudioCollection::OnAfterDeserialize() {
    // Emptied first, so reading the record again does not append the same clips twice.
    audioClips.clear();
    for (const std::string& path : audioClipPaths_) {
        audioClips.push_back(engine::Resources::Load<AudioClip>(path));
    }
}

Ref<AudioClip> MusicCollection::GetMusicByName(std::string_view name) const {
    return FindClip(musicCollection, name);
}

void MusicCollection::OnAfterDeserialize() {
    // The indexed list belongs to the base and is filled only through this call.
    BaseAudioCollection::OnAfterDeserialize();
    musicCollection.clear();
    for (const auto& [name, path] : musicPaths_) {
        musicCollection.emplace(name, engine::Resources::Load<AudioClip>(path));
    }
}

Ref<AudioClip> FindClip(const std::map<std::string, Ref<AudioClip>, std::less<>>& clips,
                        std::string_view name) {
    const auto found = clips.find(name);
    return found != clips.end() ? found->second : Ref<AudioClip>{};
}

}  // namespace Quillmoss::AudioManagement
