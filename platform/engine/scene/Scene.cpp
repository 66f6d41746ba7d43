/*
 * Answers questions about a scene by looking its handle up in the running engine on each call, so
 * a handle holds no pointer that could dangle.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/app/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/SceneData.h"

namespace engine {
namespace {

// Null when no engine is running or the handle matches no scene; the callers turn that into a
// neutral answer, such as -1 for the build index.
const SceneData* DataOf(const Scene& scene) {
    const Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetScenes().Find(scene) : nullptr;
}

}  // namespace

bool Scene::IsValid() const {
    return DataOf(*this) != nullptr;
}

std::string Scene::Name() const {
    const SceneData* data = DataOf(*this);
    return data ? data->Name() : std::string();
}

int Scene::BuildIndex() const {
    const SceneData* data = DataOf(*this);
    return data ? data->BuildIndex() : -1;
}

std::size_t Scene::RootCount() const {
    const SceneData* data = DataOf(*this);
    return data ? data->roots.size() : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const SceneData* data = DataOf(*this)) {
        roots.reserve(data->roots.size());
        for (const auto& root : data->roots) {
            // The scene keeps ownership; these pointers are a snapshot.
            roots.push_back(root.get());
        }
    }
    return roots;
}

}  // namespace engine
