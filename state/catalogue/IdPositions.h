#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "util/containers/FlatIndex.h"

namespace Quillmoss::Inventory {

// The first position of each id in an authored list of ids, so a catalogue of many entries finds one by id
// at once (every price query finds its entry here). The positions are read again whenever the list has
// been replaced or resized; a position is checked against the list before it is trusted, and an id edited
// in place since is still found by a plain search.
class IdPositions {
public:
    [[nodiscard]] std::optional<std::size_t> Find(const std::vector<std::int32_t>& ids,
                                                  std::int32_t id) const;

private:
    void Read(const std::vector<std::int32_t>& ids) const;

    // Positions as 32 bits, so that a catalogue's whole table stays small enough to stay in the cache.
    mutable FlatIndex<std::int32_t, std::uint32_t> positions_;
    mutable const std::int32_t* readData_ = nullptr;
    mutable std::size_t readSize_ = 0;
};

}  // namespace Quillmoss::Inventory
