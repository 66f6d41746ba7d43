#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored preference: a key holds exactly one of these kinds at a time.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// The key-value store of small settings and records that outlive a run of the app. A key keeps
// the kind it was last set with, and a getter of another kind answers with its default (a
// GetInt of a key holding text gives the default). Every operation is thread-safe.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every change made before the call durable; costs next to nothing when none was made.
    virtual void Save() = 0;

    // The stored bytes of a key whose value could not be read as any kind (HasKey is false for it). The
    // store keeps such a value as it found it until the key is set or deleted, so whoever owns the key
    // can keep it aside before writing over it.
    [[nodiscard]] virtual std::optional<std::string> UndecodableValue(std::string_view key) const = 0;

protected:
    PreferenceStore() = default;

    [[nodiscard]] virtual std::optional<PreferenceValue> Find(std::string_view key) const = 0;
    virtual void Put(std::string_view key, PreferenceValue value) = 0;
};

}  // namespace engine
