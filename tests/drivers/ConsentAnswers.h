#pragma once

#include <filesystem>

#include "platform/engine/prefs/SqlitePreferenceStore.h"

namespace drivers {

// Starts the run as a returning player's: the privacy notice accepted and an adult's age given on an
// earlier start, stored before the game opens its store, so the splash goes straight to the main scene.
inline void StoreConsentAnswers(const std::filesystem::path& dataDir) {
    engine::SqlitePreferenceStore store(dataDir);
    if (!store.HasKey("PlayerAge")) {
        store.SetInt("HasShowngGDPR", 1);
        store.SetInt("PlayerAge", 30);
    }
    store.Save();
}

}  // namespace drivers
