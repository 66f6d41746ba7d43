/*
 * Saves an unreadable text under the first free preference key, then logs where it went.
 */
#include "state/recovery/KeptAside.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace Quillmoss::VoveVuzuruzad {

std::string KeepAside(std::string_view key, std::string_view text) {
    const std::string first = std::string(key) + ".corrupt";
    std::string kept = first;
    // Probes upwards until a key is free: with "Quests.corrupt" and "Quests.corrupt.2" taken, the
    // text goes to "Quests.corrupt.3". Unsuffixed counts as the first, hence the start at 2.
    for (int number = 2; engine::PlayerPrefs::HasKey(kept); ++number) {
        kept = first + "." + std::to_string(number);
    }
    engine::PlayerPrefs::SetString(kept, std::string(text));
    engine::PlayerPrefs::Save();
    engine::Debug::LogError("The unreadable \"" + std::string(key) +
                            "\" text is kept under the preference key \"" + kept + "\"");
    return kept;
}

}  // namespace Quillmoss::VoveVuzuruzad
