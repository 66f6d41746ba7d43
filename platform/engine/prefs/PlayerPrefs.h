#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/prefs/PreferenceStore.h"

namespace engine {

// The game's door to the preference store: static calls forwarded to the store of the running engine
// (the one its options gave, or one installed through UseStore). While it has none (or after
// UseStore(nullptr)) a fresh memory store serves, with one warning that nothing will be kept. Every call
// throws std::logic_error when no engine runs. Thread-safe while the engine lives.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static void UseStore(std::shared_ptr<PreferenceStore> store);
    [[nodiscard]] static std::shared_ptr<PreferenceStore> Store();

    [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
