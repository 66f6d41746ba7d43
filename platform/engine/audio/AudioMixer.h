#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace engine {

// One group of a mixer record: its name, the group it feeds (none for a root) and its starting volume.
struct AudioMixerGroupRecord {
    std::string name;
    std::string parent;
    float volume = 0.0f;
    ENGINE_JSON_FIELDS(AudioMixerGroupRecord, name, parent, volume)
};

// A volume parameter the mixer exposes to code, by name, and the group whose volume it is.
struct AudioMixerParameterRecord {
    std::string name;
    std::string group;
    ENGINE_JSON_FIELDS(AudioMixerParameterRecord, name, group)
};

// A tree of groups that sources play into, with exposed volume parameters in decibels. Authored as a
// record and loaded by path (Resources::Load<AudioMixer>("Audio/MainMixer")):
//
//     {"groups": [{"name": "Master"}, {"name": "MUSIC", "parent": "Master"},
//                 {"name": "SFX", "parent": "Master", "volume": -6}],
//      "exposedParameters": [{"name": "MUSIC", "group": "MUSIC"}, {"name": "SFX", "group": "SFX"}]}
//
// A group's parent is listed before it, so the tree has no cycles. Broken entries (a repeated or empty
// group name, a parent not listed before, a parameter naming no group or repeated) are logged with the
// mixer's name and left out; a group with an unknown parent becomes a root.
class AudioMixer final : public ScriptableObject {
public:
    AudioMixer() = default;
    // A mixer made in code from the records a file holds.
    AudioMixer(std::string name, std::vector<AudioMixerGroupRecord> groups,
               std::vector<AudioMixerParameterRecord> parameters);

    // Sets the exposed parameter's group volume; false when the mixer exposes no such parameter.
    bool SetFloat(std::string_view name, float decibels);
    // The exposed parameter's value in `decibels`; false (and `decibels` untouched) when there is none.
    [[nodiscard]] bool GetFloat(std::string_view name, float& decibels) const;

    // The groups whose path ("Master/SFX") contains `subPath`, in authored order; every group for "".
    [[nodiscard]] std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    // Builds the groups and parameters from the records just read.
    void OnAfterDeserialize();

private:
    [[nodiscard]] AudioMixerGroup* FindGroup(std::string_view name) const;

    std::vector<AudioMixerGroupRecord> groups_;
    std::vector<AudioMixerParameterRecord> exposedParameters_;
    ENGINE_JSON_FIELDS(AudioMixer, (groups_, "groups"), (exposedParameters_, "exposedParameters"))

    std::vector<std::unique_ptr<AudioMixerGroup>> builtGroups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> parameters_;
};

}  // namespace engine
