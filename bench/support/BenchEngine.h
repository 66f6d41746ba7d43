#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/engine/app/Engine.h"
#include "platform/engine/prefs/PreferenceStore.h"

// The options of an engine that runs a benchmark on its own preference store and content folder.
inline engine::EngineOptions RunOn(std::shared_ptr<engine::PreferenceStore> preferences,
                                   std::filesystem::path contentRoot) {
    engine::EngineOptions options;
    options.preferences = std::move(preferences);
    options.contentRoot = std::move(contentRoot);
    return options;
}
