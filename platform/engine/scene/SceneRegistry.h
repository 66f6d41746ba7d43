#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Scene.h"

namespace engine {

// Builds a scene's objects (they go into the scene being built). It runs inside a construction scope:
// Awake and OnEnable of the scene follow once everything exists.
using SceneBuilder = std::function<void(Scene scene)>;

struct SceneEntry {
    std::string name;
    int buildIndex = -1;
    SceneBuilder builder;
};

// The scenes the app can load, by name and by build index.
class SceneRegistry {
public:
    // A name or build index registered again is replaced (logged as a warning); an empty name or
    // builder is refused with a logged error. A negative index registers the scene by name only.
    void Register(std::string name, int buildIndex, SceneBuilder builder);
    [[nodiscard]] std::shared_ptr<const SceneEntry> FindByName(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const SceneEntry> FindByIndex(int buildIndex) const;
    [[nodiscard]] std::size_t Count() const noexcept { return entries_.size(); }

private:
    std::vector<std::shared_ptr<const SceneEntry>> entries_;
};

}  // namespace engine
