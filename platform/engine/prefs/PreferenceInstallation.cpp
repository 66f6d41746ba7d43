/*
 * Guards the engine's store pointer with a mutex and hands out shared copies, so a caller can go
 * on using a store that Use has since replaced. Store fills an empty slot and keeps the result, so
 * later calls share it.
 */
#include "platform/engine/prefs/PreferenceInstallation.h"

#include <utility>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"

namespace engine {

void PreferenceInstallation::Use(std::shared_ptr<PreferenceStore> store) {
    const std::lock_guard lock(mutex_);
    store_ = std::move(store);
}

std::shared_ptr<PreferenceStore> PreferenceInstallation::Store() {
    std::unique_lock lock(mutex_);
    if (store_) {
        return store_;
    }
    store_ = std::make_shared<MemoryPreferenceStore>();
    // Copied under the lock, since another thread may call Use once it is released. The warning is
    // then logged without holding up other callers.
    auto store = store_;
    lock.unlock();
    Debug::LogWarning(
        "PlayerPrefs: no preference store installed; using a memory store, nothing will be kept");
    return store;
}

std::shared_ptr<PreferenceStore> PreferenceInstallation::Installed() const {
    const std::lock_guard lock(mutex_);
    return store_;
}

}  // namespace engine
