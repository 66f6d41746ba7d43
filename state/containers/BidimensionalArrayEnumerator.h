#pragma once

#include <vector>

namespace VoveVuzuruzad {

template <class T, class ROW, class COL>
class BidimensionalArray;

// Walks a table row by row; Current holds a copy of the row's values. It refers to the table, which must
// outlive it.
template <class T, class X, class Y>
class BidimensionalArrayEnumerator {
public:
    BidimensionalArrayEnumerator() = default;
    explicit BidimensionalArrayEnumerator(const BidimensionalArray<T, X, Y>& table) : ts_(&table) {}

    bool MoveNext() {
        const int rowCount = ts_ == nullptr ? 0 : static_cast<int>(ts_->Rows().size());
        if (index_ + 1 >= rowCount) {
            index_ = rowCount;
            return false;
        }
        ++index_;
        current_ = ts_->GetRowValues(index_);
        return true;
    }

    // Back to before the first row.
    void Reset() {
        index_ = -1;
        current_.clear();
    }

    [[nodiscard]] const std::vector<T>& Current() const noexcept { return current_; }

private:
    const BidimensionalArray<T, X, Y>* ts_ = nullptr;
    int index_ = -1;
    std::vector<T> current_;
};

}  // namespace VoveVuzuruzad
