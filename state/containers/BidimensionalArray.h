#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "state/containers/BidimensionalArrayEnumerator.h"
#include "state/containers/BidimensionalArrayErrors.h"

namespace VoveVuzuruzad {

// A table of values addressed by a row key and a column key, stored row by row in one flat array. The array
// is shared with whoever built the table, so writes through the table are seen by the builder and the other
// way round. A key that appears twice addresses its first occurrence.
template <class T, class ROW, class COL>
class BidimensionalArray {
public:
    using Enumerator = BidimensionalArrayEnumerator<T, ROW, COL>;

    // No keys, no values, rank 0.
    BidimensionalArray() : innerList_(std::make_shared<std::vector<T>>()) {}

    // The values array is taken as it is (shared, not copied); the key lists are copied. Nothing checks that
    // the array holds rows × columns values: reading past its end fails when it happens.
    BidimensionalArray(std::shared_ptr<std::vector<T>> list, std::span<const ROW> rows,
                       std::span<const COL> columns)
        : innerList_(list ? std::move(list) : std::make_shared<std::vector<T>>()),
          rank_(2),
          rows_(rows.begin(), rows.end()),
          columns_(columns.begin(), columns.end()) {}

    [[nodiscard]] T& operator()(const ROW& row, const COL& column) {
        return ValueAt(PositionOf(row, column));
    }
    [[nodiscard]] const T& operator()(const ROW& row, const COL& column) const {
        return ValueAt(PositionOf(row, column));
    }

    [[nodiscard]] std::size_t Length() const noexcept { return innerList_->size(); }
    [[nodiscard]] const std::shared_ptr<std::vector<T>>& InnerList() const noexcept { return innerList_; }
    [[nodiscard]] int Rank() const noexcept { return rank_; }
    [[nodiscard]] const std::vector<ROW>& Rows() const noexcept { return rows_; }
    [[nodiscard]] const std::vector<COL>& Columns() const noexcept { return columns_; }

    // A new array with the row's values in column order.
    [[nodiscard]] std::vector<T> GetRowValues(int row) const {
        RequireIndex(row, rows_.size());
        std::vector<T> values;
        values.reserve(columns_.size());
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            values.push_back(ValueAt(static_cast<std::size_t>(row) * columns_.size() + column));
        }
        return values;
    }

    // A new array with the column's value in each row, in row order.
    [[nodiscard]] std::vector<T> GetColumnValues(int column) const {
        RequireIndex(column, columns_.size());
        std::vector<T> values;
        values.reserve(rows_.size());
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            values.push_back(ValueAt(row * columns_.size() + static_cast<std::size_t>(column)));
        }
        return values;
    }

    // 0: the number of rows, 1: the number of columns; only dimensions below the rank exist.
    [[nodiscard]] int GetLength(int dimention) const {
        if (dimention < 0 || dimention >= rank_) {
            throw std::out_of_range(kDimensionOutOfRangeText);
        }
        return static_cast<int>(dimention == 0 ? rows_.size() : columns_.size());
    }

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(*this); }

    // Range-for over the rows' values, first row first.
    class RowIterator {
    public:
        using value_type = std::vector<T>;
        using difference_type = std::ptrdiff_t;

        RowIterator() = default;
        explicit RowIterator(const BidimensionalArray& table)
            : enumerator_(table), atEnd_(!enumerator_.MoveNext()) {}

        const std::vector<T>& operator*() const { return enumerator_.Current(); }
        RowIterator& operator++() {
            atEnd_ = !enumerator_.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const RowIterator& it, std::default_sentinel_t) { return it.atEnd_; }

    private:
        Enumerator enumerator_;
        bool atEnd_ = true;
    };

    [[nodiscard]] RowIterator begin() const { return RowIterator(*this); }
    [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }

private:
    static void RequireIndex(int index, std::size_t count) {
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            ThrowIndexOutOfRange();
        }
    }

    template <class Key>
    static std::size_t IndexOfKey(const std::vector<Key>& keys, const Key& key) {
        const auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end()) {
            ThrowIndexOutOfRange();
        }
        return static_cast<std::size_t>(it - keys.begin());
    }

    [[nodiscard]] std::size_t PositionOf(const ROW& row, const COL& column) const {
        const std::size_t rowIndex = IndexOfKey(rows_, row);
        const std::size_t columnIndex = IndexOfKey(columns_, column);
        return rowIndex * columns_.size() + columnIndex;
    }

    [[nodiscard]] T& ValueAt(std::size_t position) const {
        if (position >= innerList_->size()) {
            throw std::out_of_range(kOutsideValuesText);
        }
        return (*innerList_)[position];
    }

    std::shared_ptr<std::vector<T>> innerList_;
    int rank_ = 0;
    std::vector<ROW> rows_;
    std::vector<COL> columns_;
};

}  // namespace VoveVuzuruzad
