#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/DateTime.h"
#include "util/random/ZeniRandomBlock.h"

namespace Quillmoss {

// A stream's stored record under "RandomBlock_" + key: {"seed":…,"lastStep":…,"lastRegenerationDate":"…"},
// the date as the process culture's general text. Every change writes the whole record at once; the store is
// read only when the record is loaded.
class ZeniRandom::Block::SavedData {
public:
    static constexpr std::string_view KeyPrefix = "RandomBlock_";

    // Seed 0, step 0, never renewed; not tied to a key, so nothing is written.
    SavedData();
    // Loads the key's record; a missing or empty one reads as never renewed, a broken one too (with an
    // error).
    explicit SavedData(std::string streamKey);

    [[nodiscard]] const std::string& Key() const noexcept { return key; }
    [[nodiscard]] std::int32_t Seed() const noexcept { return seed; }
    void SetSeed(std::int32_t value);
    [[nodiscard]] std::int32_t LastStep() const noexcept { return lastStep; }
    void SetLastStep(std::int32_t value);
    // Parsed from the stored text on every read; a text that is no date reads as never renewed.
    [[nodiscard]] sys::DateTime LastRegenerationDate() const;
    void SetLastRegenerationDate(sys::DateTime value);

private:
    void Write() const;

    std::string key;
    bool tiedToKey = false;
    std::int32_t seed = 0;
    std::int32_t lastStep = 0;
    std::string lastRegenerationDate;

    ENGINE_JSON_FIELDS(SavedData, seed, lastStep, lastRegenerationDate)
};

}  // namespace Quillmoss
