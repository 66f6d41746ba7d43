#include "state/catalogue/IdPositions.h"

#include <algorithm>

namespace Quillmoss::Inventory {

namespace {

// Ids up to this many times the list's length still make a plain table worth its room.
constexpr std::size_t kPlainTableSpread = 4;

}  // namespace

std::size_t IdPositions::FindAfterReading(const std::vector<std::int32_t>& ids, std::int32_t id) const {
    if (ids.data() != readData_ || ids.size() != readSize_) {
        Read(ids);
    }
    if (const std::uint32_t* known = Known(id); known != nullptr && IsAt(ids, *known, id)) {
        return *known;
    }
    const auto found = std::ranges::find(ids, id);
    return found != ids.end() ? static_cast<std::size_t>(found - ids.begin()) : kNone;
}

void IdPositions::Read(const std::vector<std::int32_t>& ids) const {
    byId_.clear();
    positions_.Clear();
    const bool small = std::ranges::all_of(ids, [&](std::int32_t id) {
        return id >= 0 && static_cast<std::size_t>(id) < kPlainTableSpread * ids.size();
    });
    if (small && !ids.empty()) {
        const std::int32_t largest = *std::ranges::max_element(ids);
        byId_.assign(static_cast<std::size_t>(largest) + 1, kNoPosition);
        // Backwards, so the first position of a repeated id is the one kept.
        for (std::size_t position = ids.size(); position-- > 0;) {
            byId_[static_cast<std::size_t>(ids[position])] = static_cast<std::uint32_t>(position);
        }
    } else {
        positions_.Reserve(ids.size());
        for (std::size_t position = 0; position < ids.size(); ++position) {
            positions_.TryEmplace(ids[position], static_cast<std::uint32_t>(position));
        }
    }
    readData_ = ids.data();
    readSize_ = ids.size();
}

}  // namespace Quillmoss::Inventory
