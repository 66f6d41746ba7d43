#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "util/containers/FlatIndex.h"

namespace Quillmoss::Inventory {

// The first position of each id in an authored list of ids, so a catalogue of many entries finds one by id
// at once (every price query finds its entry here). The positions are read again whenever the list has
// been replaced or resized; a position is checked against the list before it is trusted, and an id edited
// in place since is still found by a plain search.
class IdPositions {
public:
    // What Find answers for an id the list lacks.
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The id's first position, or kNone. Inline, and a plain number rather than an optional one, so the
    // answer stays in a register: every price query asks.
    [[nodiscard]] std::size_t Find(const std::vector<std::int32_t>& ids, std::int32_t id) const {
        if (ids.data() == readData_ && ids.size() == readSize_) {
            if (const std::uint32_t* known = Known(id); known != nullptr && IsAt(ids, *known, id)) {
                return *known;
            }
        }
        return FindAfterReading(ids, id);
    }

private:
    static constexpr std::uint32_t kNoPosition = 0xFFFFFFFFU;

    [[nodiscard]] static bool IsAt(const std::vector<std::int32_t>& ids, std::uint32_t position,
                                   std::int32_t id) noexcept {
        return position < ids.size() && ids[position] == id;
    }
    [[nodiscard]] const std::uint32_t* Known(std::int32_t id) const {
        if (byId_.empty()) {
            return positions_.Find(id);
        }
        if (id < 0 || static_cast<std::size_t>(id) >= byId_.size()) {
            return nullptr;
        }
        const std::uint32_t* known = &byId_[static_cast<std::size_t>(id)];
        return *known != kNoPosition ? known : nullptr;
    }
    // Reads the list again when it has been replaced or resized, then looks.
    [[nodiscard]] std::size_t FindAfterReading(const std::vector<std::int32_t>& ids, std::int32_t id) const;
    void Read(const std::vector<std::int32_t>& ids) const;

    // Authored ids are mostly small numbers from 0 up: then each id's position sits at the id itself in a
    // plain table, a few bytes an entry read with no hashing and no probe. Other ids are hashed, with
    // positions as 32 bits, so that a catalogue's whole table stays small enough to stay in the cache.
    mutable std::vector<std::uint32_t> byId_;
    mutable FlatIndex<std::int32_t, std::uint32_t> positions_;
    mutable const std::int32_t* readData_ = nullptr;
    mutable std::size_t readSize_ = 0;
};

}  // namespace Quillmoss::Inventory
