#pragma once

// The game as the app builds it, headless: the engine, the layers' wiring, the registered scenes and popup
// prefabs, and the start scene, on memory preferences and a scratch data folder.
#include <filesystem>
#include <memory>

#include "app/game/LayerWiring.h"
#include "content/prefabs/popups/PopupPrefabs.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"

namespace bench {

constexpr double kFrameSeconds = 1.0 / 60.0;

// A run of the game, started as the app starts it.
class GameRun {
public:
    explicit GameRun(const std::filesystem::path& dataDir) : engine_(Options(dataDir)) {
        app::WireLayers();
        content::RegisterScenes(engine_.GetSceneRegistry());
        content::RegisterPopupPrefabs(engine_.GetPrefabs());
        // A returning player's run: the consent prompts were answered before.
        engine::PlayerPrefs::SetInt("HasShowngGDPR", 1);
        engine::PlayerPrefs::SetInt("PlayerAge", 30);
        engine::SceneManager::LoadScene(content::kStartScene);
    }

    void Step() { engine_.Step(kFrameSeconds); }

    // Steps until the start scene has given way to the main scene alone, as the splash leaves it; at most
    // `seconds` of frames. False when the main scene did not come up in that time.
    bool StepUntilMainScene(double seconds) {
        for (double elapsed = 0.0; elapsed < seconds; elapsed += kFrameSeconds) {
            if (engine::SceneManager::SceneCount() == 1 &&
                engine::SceneManager::GetSceneAt(0).Name() == content::kMainScene) {
                return true;
            }
            Step();
        }
        return false;
    }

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
