#pragma once

#include "platform/engine/prefs/CachedPreferenceStore.h"

namespace engine {

// A store that keeps nothing beyond the process: for tests and for running without a data folder.
class MemoryPreferenceStore final : public CachedPreferenceStore {
public:
    MemoryPreferenceStore() noexcept : CachedPreferenceStore(Journal::Off) {}

    void Save() override {}
};

}  // namespace engine
