#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/stores/restock/NStoreItemSerializable.h"

namespace Quillmoss::Inventory::OfferRecords {

// The preference key of the record of the shown offer at `position`: "{prefsKey}_Item_{position}".
[[nodiscard]] std::string Key(std::int32_t prefsKey, std::int32_t position);

// The record stored under the key; none when there is none, and none with a logged error when the stored
// text is not a record (the offer is then left out, as one the store no longer lists).
[[nodiscard]] std::optional<NStoreItemSerializable> Read(std::string_view key);

void Write(std::string_view key, const NStoreItemSerializable& record);

}  // namespace Quillmoss::Inventory::OfferRecords
