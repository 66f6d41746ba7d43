#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/prefs/PreferenceChanges.h"
#include "platform/engine/prefs/PreferenceStore.h"

namespace engine {

// Keeps every value in memory behind one lock, so reads never wait for a disk. A store that
// persists turns the journal on and writes what it takes from it.
class CachedPreferenceStore : public PreferenceStore {
public:
    [[nodiscard]] bool HasKey(std::string_view key) const final;
    void DeleteKey(std::string_view key) final;
    void DeleteAll() final;
    [[nodiscard]] std::optional<std::string> UndecodableValue(std::string_view key) const final;

protected:
    enum class Journal { Off, On };

    explicit CachedPreferenceStore(Journal journal) noexcept : journal_(journal) {}

    [[nodiscard]] std::optional<PreferenceValue> Find(std::string_view key) const final;
    void Put(std::string_view key, PreferenceValue value) final;

    // Fills the store with what was read from disk, and the bytes of the values that could not be read;
    // not journalled.
    void Preload(std::vector<std::pair<std::string, PreferenceValue>> values,
                 std::vector<std::pair<std::string, std::string>> undecodable = {});
    // The changes since the last call.
    [[nodiscard]] PreferenceChanges TakeChanges();
    // Gives back changes that could not be written, so a later Save tries them again.
    void ReturnChanges(PreferenceChanges unwritten);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    void Journalize(std::string_view key, std::optional<PreferenceValue> value);

    mutable std::mutex mutex_;
    std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>> values_;
    // Left out of values_ and of the journal: on disk they stay as they are until the key is written.
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> undecodable_;
    const Journal journal_;
    PreferenceChanges changes_;
};

}  // namespace engine
