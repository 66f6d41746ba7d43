#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle on a loaded scene (a value; the scene itself belongs to the engine). A handle outlives
// its scene: once the scene is unloaded or merged away it reads as invalid, with no name and no roots.
class Scene {
public:
    Scene() noexcept = default;
    explicit Scene(int handle) noexcept : handle_(handle) {}

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsLoaded() const { return IsValid(); }
    [[nodiscard]] std::string Name() const;
    // -1 for scenes that were not loaded from the build list (the start scene, the survive scene).
    [[nodiscard]] int BuildIndex() const;
    [[nodiscard]] int Handle() const noexcept { return handle_; }
    [[nodiscard]] std::size_t RootCount() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int handle_ = 0;
};

}  // namespace engine
