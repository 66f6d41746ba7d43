#include "platform/engine/prefs/PreferenceChanges.h"

#include <utility>

namespace engine {

void PreferenceChanges::Record(std::string_view key, std::optional<PreferenceValue> value) {
    if (const auto found = writes.find(key); found != writes.end()) {
        found->second = std::move(value);
    } else {
        writes.emplace(std::string(key), std::move(value));
    }
}

void PreferenceChanges::RecordClear() {
    clearsFirst = true;
    writes.clear();
}

void PreferenceChanges::Underlay(PreferenceChanges older) {
    if (clearsFirst) {
        return;  // a later wipe makes the older batch moot
    }
    clearsFirst = older.clearsFirst;
    writes.merge(older.writes);  // keeps the newer value where both hold a key
}

}  // namespace engine
