#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "state/stores/restock/NStoreItemBase.h"

namespace Quillmoss::Inventory {

// Reorders a store's candidates so that its first `keep` offers come from about its 3 × keep cheapest: the
// list is ordered by cost (stable), each of the first min(keep, size) positions is swapped with a position
// drawn on the engine's random from 0 to 3 × keep − 1 and held to the last one, and the rest are shuffled
// behind them. A `keep` below 1 shuffles the whole list.
void OrderCheapFirst(std::vector<std::shared_ptr<NStoreItemBase>>& candidates, std::int32_t keep);

}  // namespace Quillmoss::Inventory
