#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its identity and the root objects it owns. Only the engine handles these; game code
// sees Scene handles.
class SceneData {
public:
    SceneData(int handle, std::string name, int buildIndex);
    ~SceneData();
    SceneData(const SceneData&) = delete;
    SceneData& operator=(const SceneData&) = delete;

    [[nodiscard]] int Handle() const noexcept { return handle_; }
    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] int BuildIndex() const noexcept { return buildIndex_; }

    // In the order they joined the scene.
    std::vector<std::unique_ptr<GameObject>> roots;

private:
    int handle_;
    std::string name_;
    int buildIndex_;
};

}  // namespace engine
