#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/core/Prefab.h"

namespace engine {

// The engine's prefabs by path.
class PrefabRegistry {
public:
    // A path registered again gets the new builder (logged as a warning); an empty path or builder is
    // refused with a logged error.
    void Register(std::string path, PrefabBuilder builder);
    [[nodiscard]] Prefab Find(std::string_view path) const;
    [[nodiscard]] bool Contains(std::string_view path) const { return static_cast<bool>(Find(path)); }

private:
    std::map<std::string, Prefab, std::less<>> prefabs_;
};

// Game code's way to the running engine's prefabs.
class Prefabs {
public:
    Prefabs() = delete;

    static void Register(std::string path, PrefabBuilder builder);
    [[nodiscard]] static Prefab Find(std::string_view path);
    [[nodiscard]] static bool Contains(std::string_view path);
};

}  // namespace engine
