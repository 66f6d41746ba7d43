/*
 * Keeps rows in a vector for their order and a map from key to position for lookup; the two must
 * change together.
 */
#include "shell/localization/OrderedTable.h"

namespace Lexmere {

bool OrderedTable::Put(std::string key, Row row) {
    if (const auto found = index_.find(key); found != index_.end()) {
        rows_[found->second].second = std::move(row);
        return true;
    }
    // The size before the append is the new row's position, and the key is copied here because the
    // next line moves it.
    index_.emplace(key, rows_.size());
    rows_.emplace_back(std::move(key), std::move(row));
    return false;
}

// The pointer is good only until the next new key, which may move the rows.
const OrderedTable::Row* OrderedTable::Find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &rows_[found->second].second;
}

void OrderedTable::Clear() noexcept {
    rows_.clear();
    index_.clear();
}

}  // namespace Lexmere
