#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class PreferenceStore;

// How an engine starts. The app fills it from its command line; the test harness with a memory store
// and a temporary data folder.
struct EngineOptions {
    // What PlayerPrefs serves while the engine runs, saved at pause, quit and the engine's end. Null: a
    // memory store, so nothing is kept.
    std::shared_ptr<PreferenceStore> preferences;
    // The root of Resources; empty: the default content folder (see ContentRoot.h).
    std::filesystem::path contentRoot;
    // The app's data folder (the app's --data-dir), as Application reports it.
    std::string persistentDataPath;
    // The name the player knows the game by.
    std::string productName = "Railwick";
    std::string version = "0.1.0";
    std::string identifier = "com.railwick.game";
    std::string platformName = "Linux";
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
};

}  // namespace engine
