#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "state/save/TransparentStringHash.h"

namespace Lexmere {

// Rows of cells by key, in the order their keys first came; a row given again for a key replaces the
// earlier one in its place.
class OrderedTable {
public:
    using Row = std::vector<std::string>;

    // True when the key was already there.
    bool Put(std::string key, Row row);
    [[nodiscard]] const Row* Find(std::string_view key) const;
    [[nodiscard]] bool Contains(std::string_view key) const { return index_.contains(key); }
    [[nodiscard]] bool Empty() const noexcept { return rows_.empty(); }
    [[nodiscard]] const std::vector<std::pair<std::string, Row>>& Rows() const noexcept { return rows_; }
    void Clear() noexcept;

private:
    std::vector<std::pair<std::string, Row>> rows_;
    std::unordered_map<std::string, std::size_t, Quillmoss::VoveVuzuruzad::TransparentStringHash,
                       std::equal_to<>>
        index_;
};

}  // namespace Lexmere
