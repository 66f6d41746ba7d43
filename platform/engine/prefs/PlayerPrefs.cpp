#include "platform/engine/prefs/PlayerPrefs.h"

#include <mutex>
#include <utility>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

struct Installation {
    std::mutex mutex;
    std::shared_ptr<PreferenceStore> store;
};

Installation& TheInstallation() {
    static Installation installation;
    return installation;
}

}  // namespace

void PlayerPrefs::UseStore(std::shared_ptr<PreferenceStore> store) {
    auto& installation = TheInstallation();
    std::lock_guard lock(installation.mutex);
    installation.store = std::move(store);
}

std::shared_ptr<PreferenceStore> PlayerPrefs::Store() {
    auto& installation = TheInstallation();
    std::unique_lock lock(installation.mutex);
    if (installation.store) {
        return installation.store;
    }
    installation.store = std::make_shared<MemoryPreferenceStore>();
    auto store = installation.store;
    lock.unlock();
    Debug::LogWarning(
        "PlayerPrefs: no preference store installed; using a memory store, nothing will be kept");
    return store;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store()->GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store()->GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Store()->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store()->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
    Store()->SetString(key, std::move(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store()->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store()->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    Store()->DeleteAll();
}

void PlayerPrefs::Save() {
    Store()->Save();
}

}  // namespace engine
