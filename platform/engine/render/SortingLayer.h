#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The run's sorting layers, back to front; "Default" is always one of them. Renderers on a later layer
// draw over those on an earlier one, whatever their order in layer.
class SortingLayer {
public:
    SortingLayer() = delete;

    static constexpr std::string_view kDefault = "Default";

    // Replaces the layers; "Default" goes first unless the list places it.
    static void Define(std::vector<std::string> names);
    [[nodiscard]] static std::vector<std::string> Layers();
    // The layer's place back to front; none (-1) for a name that is not a layer.
    [[nodiscard]] static int GetLayerValueFromName(std::string_view name);
};

}  // namespace engine
