/*
 * Builds a mixer's live groups and its parameter lookup from plain records, whether these came
 * from a file or from the constructor. SetFloat and GetFloat then go through the lookup straight
 * to a group's volume, so a parameter holds no value of its own, and two parameters naming one
 * group change the same volume.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <fmt/format.h>
#include <utility>

#include "platform/engine/log/Debug.h"

namespace engine {

AudioMixer::AudioMixer(std::string name, std::vector<AudioMixerGroupRecord> groups,
                       std::vector<AudioMixerParameterRecord> parameters)
    : groups_(std::move(groups)), exposedParameters_(std::move(parameters)) {
    SetName(std::move(name));
    // Needs the name set first, since the errors it logs quote Name().
    OnAfterDeserialize();
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        return false;
    }
    found->second->SetVolume(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        return false;
    }
    decibels = found->second->Volume();
    return true;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> matching;
    for (const auto& group : builtGroups_) {
        // A path contains its ancestors' names, so "Master" matches "Master/SFX" as well as
        // "Master" itself.
        if (group->Path().find(subPath) != std::string::npos) {
            matching.push_back(group.get());
        }
    }
    return matching;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : builtGroups_) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

// Running it again destroys the earlier groups, so pointers to them end here and volumes return to
// the recorded values.
void AudioMixer::OnAfterDeserialize() {
    builtGroups_.clear();
    parameters_.clear();
    for (const AudioMixerGroupRecord& record : groups_) {
        if (record.name.empty() || FindGroup(record.name) != nullptr) {
            Debug::LogError(fmt::format("AudioMixer '{}': the group name '{}' is empty or repeated; left out",
                                        Name(), record.name));
            continue;
        }
        // Searches just the groups built so far, which is what enforces the parent-first order. An
        // empty parent finds nothing, as empty names were left out above.
        const AudioMixerGroup* parent = FindGroup(record.parent);
        if (parent == nullptr && !record.parent.empty()) {
            Debug::LogError(fmt::format(
                "AudioMixer '{}': the group '{}' feeds '{}', which is not listed before it; it is a root",
                Name(), record.name, record.parent));
        }
        builtGroups_.push_back(std::make_unique<AudioMixerGroup>(record.name, *this, parent, record.volume));
    }
    for (const AudioMixerParameterRecord& record : exposedParameters_) {
        AudioMixerGroup* group = FindGroup(record.group);
        // The first parameter of a name wins, as try_emplace leaves an existing entry alone.
        if (group == nullptr || !parameters_.try_emplace(record.name, group).second) {
            Debug::LogError(fmt::format(
                "AudioMixer '{}': the exposed parameter '{}' is repeated or names no group ('{}'); left out",
                Name(), record.name, record.group));
        }
    }
}

}  // namespace engine
