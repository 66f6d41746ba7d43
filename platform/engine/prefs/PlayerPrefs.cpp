/*
 * Static preference calls end up at the store held by the running engine's PreferenceInstallation.
 * Each call fetches that store afresh through Store(), so a UseStore takes effect from the next
 * call on. The shared pointer it gets lasts until the call is over, so a store replaced meanwhile
 * stays alive for it.
 */
#include "platform/engine/prefs/PlayerPrefs.h"

#include <utility>

#include "platform/engine/app/Engine.h"

namespace engine {

void PlayerPrefs::UseStore(std::shared_ptr<PreferenceStore> store) {
    Engine::Current().GetPreferences().Use(std::move(store));
}

std::shared_ptr<PreferenceStore> PlayerPrefs::Store() {
    return Engine::Current().GetPreferences().Store();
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
    // Taken by value and moved on, so a caller that hands over a temporary pays for no copy here.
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
