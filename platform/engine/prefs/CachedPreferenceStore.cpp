/*
 * Serves preferences from a map in memory and, with the journal on, records changes for a subclass
 * to write. Each method here locks the mutex itself, except Journalize, which expects its caller
 * to hold it; the mutex is not recursive, so the locking methods must not call one another. Values
 * that could not be decoded sit in a second map that HasKey and Find do not consult.
 */
#include "platform/engine/prefs/CachedPreferenceStore.h"

namespace engine {

bool CachedPreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void CachedPreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto undecodable = undecodable_.find(key);
    const bool wasUndecodable = undecodable != undecodable_.end();
    if (wasUndecodable) {
        undecodable_.erase(undecodable);
    }
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
        Journalize(key, std::nullopt);
    } else if (wasUndecodable) {
        // The key has no readable value, but its row is still on disk, so the delete has to be
        // recorded too. A key found in neither map records nothing.
        Journalize(key, std::nullopt);
    }
}

void CachedPreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    undecodable_.clear();
    if (journal_ == Journal::On) {
        changes_.RecordClear();
    }
}

std::optional<std::string> CachedPreferenceStore::UndecodableValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const auto found = undecodable_.find(key); found != undecodable_.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::optional<PreferenceValue> CachedPreferenceStore::Find(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const auto found = values_.find(key); found != values_.end()) {
        return found->second;
    }
    return std::nullopt;
}

void CachedPreferenceStore::Put(std::string_view key, PreferenceValue value) {
    std::lock_guard lock(mutex_);
    if (const auto stale = undecodable_.find(key); stale != undecodable_.end()) {
        undecodable_.erase(stale);  // the new value replaces the row on disk
    }
    auto found = values_.find(key);
    if (found == values_.end()) {
        // A new key skips the equality test below, so even a value equal to PreferenceValue{} is
        // recorded.
        found = values_.emplace(std::string(key), PreferenceValue{}).first;
    } else if (found->second == value) {
        return;  // nothing to write, so Save stays cheap
    }
    if (journal_ == Journal::On) {
        // Copied because the journal needs the value as well; without a journal one move is
        // enough.
        found->second = value;
        changes_.Record(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void CachedPreferenceStore::Preload(std::vector<std::pair<std::string, PreferenceValue>> values,
                                    std::vector<std::pair<std::string, std::string>> undecodable) {
    std::lock_guard lock(mutex_);
    for (auto& [key, value] : values) {
        // When a key comes twice, the later entry wins.
        values_.insert_or_assign(std::move(key), std::move(value));
    }
    for (auto& [key, bytes] : undecodable) {
        undecodable_.insert_or_assign(std::move(key), std::move(bytes));
    }
}

PreferenceChanges CachedPreferenceStore::TakeChanges() {
    std::lock_guard lock(mutex_);
    // Taking and emptying happen under one lock, so a Put on another thread lands either in this
    // batch or in the next.
    return std::exchange(changes_, PreferenceChanges{});
}

void CachedPreferenceStore::ReturnChanges(PreferenceChanges unwritten) {
    std::lock_guard lock(mutex_);
    // Not assigned over changes_, which may have gained newer entries since TakeChanges.
    changes_.Underlay(std::move(unwritten));
}

void CachedPreferenceStore::Journalize(std::string_view key, std::optional<PreferenceValue> value) {
    if (journal_ == Journal::On) {
        changes_.Record(key, std::move(value));
    }
}

}  // namespace engine
