/*
 * Keeps bools in the engine's integer preferences; the default is converted like a stored value,
 * so one comparison with 1 settles both cases.
 */
#include "util/prefs/AdvancedPlayerPrefs.h"

#include "platform/engine/prefs/PlayerPrefs.h"

namespace Tessel_Framework {

namespace {

constexpr int kTrue = 1;
constexpr int kFalse = 0;

int Stored(bool value) {
    return value ? kTrue : kFalse;
}

}  // namespace

void AdvancedPlayerPrefs::SetBool(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, Stored(value));
}

bool AdvancedPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(key, Stored(defaultValue)) == kTrue;
}

}  // namespace Tessel_Framework
