#pragma once

// The game as the app builds it, headless: the engine, the layers' wiring, the registered scenes and the
// main scene, on memory preferences and a scratch data folder.
#include <filesystem>
#include <memory>

#include "app/game/LayerWiring.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/scene/SceneManager.h"

namespace bench {

constexpr double kFrameSeconds = 1.0 / 60.0;

// A run of the game, started as the app starts it.
class GameRun {
public:
    explicit GameRun(const std::filesystem::path& dataDir) : engine_(Options(dataDir)) {
        app::WireLayers();
        content::RegisterScenes(engine_.GetSceneRegistry());
        engine::SceneManager::LoadScene(content::kStartScene);
    }

    void Step() { engine_.Step(kFrameSeconds); }

private:
    static engine::EngineOptions Options(const std::filesystem::path& dataDir) {
        engine::EngineOptions options;
        options.preferences = std::make_shared<engine::MemoryPreferenceStore>();
        options.persistentDataPath = dataDir.string();
        return options;
    }

    engine::Engine engine_;
};

}  // namespace bench
