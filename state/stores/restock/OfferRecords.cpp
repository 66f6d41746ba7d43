/*
 * Keeps shown offers in the preference store, one JSON text per key, with Key building the key
 * that Read and Write take. Read tells a missing record from a damaged one only in the log, since
 * the caller gets none for both.
 */
#include "state/stores/restock/OfferRecords.h"

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/sys/Format.h"

namespace Quillmoss::Inventory::OfferRecords {

std::string Key(std::int32_t prefsKey, std::int32_t position) {
    return sys::Format("{0}_Item_{1}", prefsKey, position);
}

std::optional<NStoreItemSerializable> Read(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    const std::string source = sys::Format("The store offer record {0}", std::string(key));
    const auto json = engine::ParseJson(engine::PlayerPrefs::GetString(key), source);
    if (!json) {
        return std::nullopt;
    }
    // Text can be valid JSON and still no record, such as a bare 12 or an array, so the kind is
    // checked before the fields are read.
    if (!json->is_object()) {
        engine::Debug::LogError(sys::Format("{0} is not a JSON object", source));
        return std::nullopt;
    }
    NStoreItemSerializable record;
    engine::JsonUtility::FromJsonDocumentOverwrite(*json, record);
    return record;
}

void Write(std::string_view key, const NStoreItemSerializable& record) {
    engine::PlayerPrefs::SetString(key, engine::JsonUtility::ToJson(record));
}

}  // namespace Quillmoss::Inventory::OfferRecords
