/*
 * Keeps one stream's record in PlayerPrefs as JSON. Construction from a key reads the stored text
 * once, after which the getters answer from memory, while each setter changes one field and passes
 * through Write, which stores the whole record again.
 */
#include "util/random/ZeniRandomSavedData.h"

#include <utility>

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "util/time/LocalDateText.h"

namespace Quillmoss {

using SavedData = ZeniRandom::Block::SavedData;

SavedData::SavedData() : lastRegenerationDate(sys::DateTime::MinValue.ToString()) {}

// The delegated constructor has already filled in the never-renewed defaults, so they stand when
// the store holds no text or the text does not parse.
SavedData::SavedData(std::string streamKey) : SavedData() {
    key = std::move(streamKey);
    tiedToKey = true;
    const std::string preferenceKey = std::string(KeyPrefix) + key;
    const std::string text = engine::PlayerPrefs::GetString(preferenceKey, "");
    if (text.empty()) {
        return;
    }
    if (const auto json = engine::ParseJson(text, "ZeniRandom: the record " + preferenceKey)) {
        engine::JsonUtility::FromJsonDocumentOverwrite(*json, *this);
    }
}

void SavedData::SetSeed(std::int32_t value) {
    seed = value;
    Write();
}

void SavedData::SetLastStep(std::int32_t value) {
    lastStep = value;
    Write();
}

sys::DateTime SavedData::LastRegenerationDate() const {
    if (const auto date = TimeManager::TryParseLocalDate(lastRegenerationDate)) {
        return *date;
    }
    engine::Debug::LogWarning("ZeniRandom: the stream \"" + key + "\" was last renewed at \"" +
                              lastRegenerationDate + "\", which is no date; it counts as never renewed.");
    return sys::DateTime::MinValue;
}

void SavedData::SetLastRegenerationDate(sys::DateTime value) {
    lastRegenerationDate = value.ToString();
    Write();
}

// The flag, not an empty key, decides whether to store: a stream whose key is the empty string is
// still written.
void SavedData::Write() const {
    if (!tiedToKey) {
        return;
    }
    engine::PlayerPrefs::SetString(std::string(KeyPrefix) + key, engine::JsonUtility::ToJson(*this));
}

}  // namespace Quillmoss
