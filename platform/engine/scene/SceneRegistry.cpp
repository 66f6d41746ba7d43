/*
 * Keeps a list of scene entries in which names and non-negative build indices are unique, and
 * searches it linearly.
 */
#include "platform/engine/scene/SceneRegistry.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/log/Debug.h"

namespace engine {

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuilder builder) {
    if (name.empty() || !builder) {
        Debug::LogError(fmt::format("Scene '{}' not registered: it needs a name and a builder", name));
        return;
    }
    // One registration can clash with two entries: with A at index 1 and B at 2, registering B at
    // 1 removes both.
    const auto clashes = [&](const std::shared_ptr<const SceneEntry>& entry) {
        return entry->name == name || (buildIndex >= 0 && entry->buildIndex == buildIndex);
    };
    if (std::any_of(entries_.begin(), entries_.end(), clashes)) {
        Debug::LogWarning(
            fmt::format("Scene '{}' (build index {}) replaces a scene registered before", name, buildIndex));
        // A load that is already queued has its own shared_ptr, so it still builds the old entry.
        std::erase_if(entries_, clashes);
    }
    entries_.push_back(
        std::make_shared<const SceneEntry>(SceneEntry{std::move(name), buildIndex, std::move(builder)}));
}

std::shared_ptr<const SceneEntry> SceneRegistry::FindByName(std::string_view name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [name](const auto& entry) { return entry->name == name; });
    return found == entries_.end() ? nullptr : *found;
}

std::shared_ptr<const SceneEntry> SceneRegistry::FindByIndex(int buildIndex) const {
    // Several entries may share a negative index, so none of them is found this way.
    if (buildIndex < 0) {
        return nullptr;
    }
    const auto found = std::find_if(entries_.begin(), entries_.end(), [buildIndex](const auto& entry) {
        return entry->buildIndex == buildIndex;
    });
    return found == entries_.end() ? nullptr : *found;
}

}  // namespace engine
