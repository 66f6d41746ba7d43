/*
 * Takes a snapshot of the listed preferences on construction and writes it back on Restore, which
 * can be repeated because the snapshot is not changed.
 */
#include "services/rating/KeptPreferences.h"

#include "platform/engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

KeptPreferences::KeptPreferences(std::initializer_list<Key> keys) {
    kept_.reserve(keys.size());
    for (const Key& key : keys) {
        // Added before the presence check, so an absent key is remembered with neither value set,
        // and Restore deletes it if it was created since.
        Kept& entry = kept_.emplace_back(Kept{key, std::nullopt, std::nullopt});
        if (!PlayerPrefs::HasKey(key.name)) {
            continue;
        }
        if (key.kind == Kind::Integer) {
            entry.integer = PlayerPrefs::GetInt(key.name);
        } else {
            entry.text = PlayerPrefs::GetString(key.name);
        }
    }
}

void KeptPreferences::Restore() const {
    for (const Kept& entry : kept_) {
        if (entry.integer) {
            PlayerPrefs::SetInt(entry.key.name, *entry.integer);
        } else if (entry.text) {
            PlayerPrefs::SetString(entry.key.name, *entry.text);
        } else {
            PlayerPrefs::DeleteKey(entry.key.name);
        }
    }
}
