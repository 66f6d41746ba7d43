/*
 * Keeps an ordered list of layer names for the current run and turns a name into its index there.
 * Define writes the list; Layers and GetLayerValueFromName look it up and, when the lookup finds
 * none, answer as if it held "Default" alone.
 */
#include "platform/engine/render/SortingLayer.h"

#include <algorithm>

#include "platform/engine/app/PerRun.h"

namespace engine {
namespace {

struct SortingLayers {
    std::vector<std::string> names{std::string(SortingLayer::kDefault)};
};

}  // namespace

void SortingLayer::Define(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) {
        names.insert(names.begin(), std::string(kDefault));
    }
    PerRun<SortingLayers>().names = std::move(names);
}

std::vector<std::string> SortingLayer::Layers() {
    const auto* layers = FindPerRun<SortingLayers>();
    return layers != nullptr ? layers->names : SortingLayers{}.names;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto* layers = FindPerRun<SortingLayers>();
    if (layers == nullptr) {
        return name == kDefault ? 0 : -1;
    }
    const auto found = std::find(layers->names.begin(), layers->names.end(), name);
    // With {"Back", "Default", "Front"}, "Front" gives 2; a name listed twice gives its first
    // place.
    return found != layers->names.end() ? static_cast<int>(found - layers->names.begin()) : -1;
}

}  // namespace engine
