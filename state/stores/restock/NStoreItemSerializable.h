#pragma once

#include <cstdint>

#include "platform/engine/json/JsonFields.h"

namespace Quillmoss::Inventory {

// What the preference store keeps of one shown offer, as compact JSON
// ({"itemId":12,"tierUnlocked":false,"prefId":0}): everything else is rebuilt from the catalogue each time.
struct NStoreItemSerializable {
    // The product id listed at the offer's slot.
    std::int32_t itemId = 0;
    // The offer was bought.
    bool tierUnlocked = false;
    // The offer's position among the shown offers.
    std::int32_t prefId = 0;

    friend bool operator==(const NStoreItemSerializable&, const NStoreItemSerializable&) = default;

    ENGINE_JSON_FIELDS(NStoreItemSerializable, itemId, tierUnlocked, prefId)
};

}  // namespace Quillmoss::Inventory
