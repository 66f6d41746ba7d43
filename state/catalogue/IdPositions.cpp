#include "state/catalogue/IdPositions.h"

#include <algorithm>

namespace Quillmoss::Inventory {

std::optional<std::size_t> IdPositions::Find(const std::vector<std::int32_t>& ids, std::int32_t id) const {
    if (ids.data() != readData_ || ids.size() != readSize_) {
        Read(ids);
    }
    if (const std::uint32_t* known = positions_.Find(id)) {
        if (*known < ids.size() && ids[*known] == id) {
            return *known;
        }
    }
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - ids.begin());
}

void IdPositions::Read(const std::vector<std::int32_t>& ids) const {
    positions_.Clear();
    positions_.Reserve(ids.size());
    for (std::size_t position = 0; position < ids.size(); ++position) {
        positions_.TryEmplace(ids[position], static_cast<std::uint32_t>(position));
    }
    readData_ = ids.data();
    readSize_ = ids.size();
}

}  // namespace Quillmoss::Inventory
