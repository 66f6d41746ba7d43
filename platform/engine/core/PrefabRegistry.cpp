/*
 * Stores prefabs in a map by full path, and lets static calls reach the registry of the current
 * engine. Registering wraps path, name and builder in an immutable shared definition; a lookup
 * returns a small Prefab value that shares it.
 */
#include "platform/engine/core/PrefabRegistry.h"

#include <fmt/format.h>

#include "platform/engine/app/Engine.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

std::string LastPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void PrefabRegistry::Register(std::string path, PrefabBuilder builder) {
    if (path.empty() || !builder) {
        Debug::LogError(fmt::format("Prefab '{}' not registered: it needs a path and a builder", path));
        return;
    }
    if (prefabs_.contains(path)) {
        Debug::LogWarning(
            fmt::format("Prefab '{}' registered again; the new builder replaces the old", path));
    }
    // The path is copied here because it is still needed as the map key below. A fresh definition
    // is made instead of changing the old one, so Prefab values handed out earlier keep their old
    // builder.
    auto definition = std::make_shared<const Prefab::Definition>(
        Prefab::Definition{path, LastPart(path), std::move(builder)});
    prefabs_.insert_or_assign(std::move(path), Prefab(std::move(definition)));
}

Prefab PrefabRegistry::Find(std::string_view path) const {
    const auto found = prefabs_.find(path);
    return found == prefabs_.end() ? Prefab{} : found->second;
}

void Prefabs::Register(std::string path, PrefabBuilder builder) {
    Engine::Current().GetPrefabs().Register(std::move(path), std::move(builder));
}

Prefab Prefabs::Find(std::string_view path) {
    return Engine::Current().GetPrefabs().Find(path);
}

bool Prefabs::Contains(std::string_view path) {
    return Engine::Current().GetPrefabs().Contains(path);
}

}  // namespace engine
