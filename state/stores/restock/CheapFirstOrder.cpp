/*
 * Biases a store's offers towards cheap entries by reordering the candidates in place, for a
 * caller that then takes them from the front. The steps here swap and shuffle entries, so none is
 * lost or doubled.
 */
#include "state/stores/restock/CheapFirstOrder.h"

#include <algorithm>
#include <limits>

#include "platform/engine/random/Random.h"
#include "util/collections/ListExtensionMethods.h"

namespace Quillmoss::Inventory {

void OrderCheapFirst(std::vector<std::shared_ptr<NStoreItemBase>>& candidates, std::int32_t keep) {
    if (keep < 1) {
        ListExtensionMethods::Shuffle(candidates);
        return;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Cost() < b->Cost(); });
    const auto count = static_cast<std::int64_t>(candidates.size());
    // Draws past the end all land on the last position, so a bound past the integer's range is as good.
    const auto drawBound = static_cast<int>(
        std::min<std::int64_t>(3 * static_cast<std::int64_t>(keep), std::numeric_limits<int>::max()));
    for (std::int64_t position = 0; position < std::min<std::int64_t>(keep, count); ++position) {
        // With keep 2 the draw runs from 0 to 5; with four candidates, 3, 4 and 5 all become 3. An
        // empty list never enters the loop, so count - 1 is at least 0.
        const std::int64_t drawn = std::min<std::int64_t>(engine::Random::Range(0, drawBound), count - 1);
        std::iter_swap(candidates.begin() + position, candidates.begin() + drawn);
    }
    ListExtensionMethods::Shuffle(candidates, keep);
}

}  // namespace Quillmoss::Inventory
