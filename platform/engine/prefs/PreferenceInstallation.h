#pragma once

#include <memory>
#include <mutex>

#include "platform/engine/prefs/PreferenceStore.h"

namespace engine {

// The preference store an engine serves PlayerPrefs from. The engine makes it with the store it was given
// and saves it at pause, quit and end. Thread-safe: preferences are read and written from any thread.
class PreferenceInstallation {
public:
    explicit PreferenceInstallation(std::shared_ptr<PreferenceStore> store) : store_(std::move(store)) {}

    // Null goes back to a memory store on the next use.
    void Use(std::shared_ptr<PreferenceStore> store);
    // The installed store; while none is, a fresh memory store, with one warning that nothing will be kept.
    [[nodiscard]] std::shared_ptr<PreferenceStore> Store();
    // The installed store, or null; never makes one.
    [[nodiscard]] std::shared_ptr<PreferenceStore> Installed() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<PreferenceStore> store_;
};

}  // namespace engine
