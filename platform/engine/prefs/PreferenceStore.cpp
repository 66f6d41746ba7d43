/*
 * Builds the typed getters and setters on the virtual Find and Put, so a concrete store handles
 * only PreferenceValue. The variant's active type serves as the kind of the value.
 */
#include "platform/engine/prefs/PreferenceStore.h"

#include <utility>

namespace engine {
namespace {

// Kinds are not converted: a key holding the integer 3 answers GetFloat(key, 0.5f) with 0.5. The
// optional is this function's own copy, so its string can be moved out.
template <class Kind, class Default>
Kind ValueOr(std::optional<PreferenceValue> stored, Default&& defaultValue) {
    if (stored) {
        if (auto* value = std::get_if<Kind>(&*stored)) {
            return std::move(*value);
        }
    }
    return Kind(std::forward<Default>(defaultValue));
}

}  // namespace

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return ValueOr<std::int32_t>(Find(key), defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return ValueOr<float>(Find(key), defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ValueOr<std::string>(Find(key), defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

}  // namespace engine
