/*
 * Checks a table that lays row and column keys over one flat list of values. A key pair is turned
 * into two positions and then into row * column count + column, while the row and column getters
 * take positions directly. The values are shared with the caller and the keys are copied. Bad
 * addresses are checked by the exact text of the exception, and the last test steps through the
 * rows by loop and by hand.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/containers/BidimensionalArray.h"

namespace {

using VoveVuzuruzad::BidimensionalArray;
using Table = BidimensionalArray<std::string, std::string, int>;

// These texts are compared whole, so a change of wording or spelling in the container fails the
// tests.
const std::string kIndexError =
    "Index was out of range. Must be non-negative and less than the size of the collection.";
const std::string kDimensionError =
    "Dimention was out of range. Must be non-negative and less than the dimentions of the collection.";

// Rows a, b; columns 1, 2, 3; values A to F row by row.
class BidimensionalArrayTest : public testing::Test {
protected:
    std::shared_ptr<std::vector<std::string>> values =
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"A", "B", "C", "D", "E", "F"});
    std::vector<std::string> rows{"a", "b"};
    std::vector<int> columns{1, 2, 3};
    // Declared last because members are initialized in order, and the table is built from the
    // three above.
    Table table{values, rows, columns};
};

// Returns the message of an out_of_range error. An exception of another type is not caught here
// and fails the test.
template <class Call>
std::string ErrorOf(Call&& call) {
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(BidimensionalArrayTest, AddressesByRowAndColumnKey) {
    // "b" is row 1 and key 1 is column 0, so the value is at 1 * 3 + 0 = 3, which is "D".
    EXPECT_EQ(table("b", 1), "D");
    EXPECT_EQ(table("a", 3), "C");
    EXPECT_EQ(table.GetRowValues(1), (std::vector<std::string>{"D", "E", "F"}));
    // 2 is a position here, the third column; as a key it would mean the second one, with "B" and
    // "E".
    EXPECT_EQ(table.GetColumnValues(2), (std::vector<std::string>{"C", "F"}));
    EXPECT_EQ(table.GetLength(0), 2);
    EXPECT_EQ(table.GetLength(1), 3);
    EXPECT_EQ(table.Length(), 6u);
    EXPECT_EQ(table.Rank(), 2);
}

TEST_F(BidimensionalArrayTest, SharesTheValuesArrayButCopiesTheKeys) {
    table("a", 2) = "x";
    EXPECT_EQ((*values)[1], "x");
    (*values)[5] = "y";
    EXPECT_EQ(table("b", 3), "y");
    EXPECT_EQ(table.InnerList(), values);

    rows[0] = "z";
    EXPECT_EQ(table("a", 1), "A");
}

TEST_F(BidimensionalArrayTest, ReportsBadAddressesWithTheExactTextsAndChangesNothing) {
    const auto before = *values;
    // The address is checked before a reference is handed out, so the assignment does not happen
    // and the values stay equal to the copy.
    EXPECT_EQ(ErrorOf([&] { table("c", 1) = "x"; }), kIndexError);
    EXPECT_EQ(ErrorOf([&] { (void)table("a", 4); }), kIndexError);
    EXPECT_EQ(ErrorOf([&] { (void)table.GetRowValues(2); }), kIndexError);
    EXPECT_EQ(ErrorOf([&] { (void)table.GetRowValues(-1); }), kIndexError);
    EXPECT_EQ(ErrorOf([&] { (void)table.GetColumnValues(3); }), kIndexError);
    EXPECT_EQ(ErrorOf([&] { (void)table.GetLength(2); }), kDimensionError);
    EXPECT_EQ(ErrorOf([&] { (void)table.GetLength(-1); }), kDimensionError);
    EXPECT_EQ(*values, before);
}

TEST(BidimensionalArrayEmptyTest, HasRankZeroAndNoDimensions) {
    const Table empty;
    EXPECT_EQ(empty.Rank(), 0);
    EXPECT_EQ(empty.Length(), 0u);
    EXPECT_EQ(ErrorOf([&] { (void)empty.GetLength(0); }), kDimensionError);
    EXPECT_EQ(ErrorOf([&] { (void)empty("a", 1); }), kIndexError);
    // An enumeration of an empty table is at its end from the start, so a range loop does not run.
    EXPECT_EQ(empty.begin() == std::default_sentinel, true);
}

TEST(BidimensionalArrayShortValuesTest, ReadingPastTheValuesFailsWithoutTouchingMemory) {
    const std::vector<char> rowKeys{'a', 'b'};
    const std::vector<char> columnKeys{'x', 'y'};
    // Two by two keys need four values, but there are three, all 7. ('b', 'x') is at 1 * 2 + 0 = 2
    // and is the last one present; ('b', 'y') would be at 3. Both keys are valid, hence the
    // different message.
    const BidimensionalArray<int, char, char> table(std::make_shared<std::vector<int>>(3, 7), rowKeys,
                                                    columnKeys);
    EXPECT_EQ(table('b', 'x'), 7);
    EXPECT_EQ(ErrorOf([&] { (void)table('b', 'y'); }), "Index was outside the bounds of the array.");
}

TEST(BidimensionalArrayRepeatedKeyTest, TheFirstOccurrenceCounts) {
    const std::vector<int> rowKeys{5, 5};
    const std::vector<int> columnKeys{1};
    const BidimensionalArray<int, int, int> table(
        std::make_shared<std::vector<int>>(std::vector<int>{10, 20}), rowKeys, columnKeys);
    // Both rows have the key 5, and the search stops at the first, so 20 can't be reached by key.
    EXPECT_EQ(table(5, 1), 10);
}

TEST_F(BidimensionalArrayTest, EnumeratesRowsAndResets) {
    std::vector<std::vector<std::string>> seen;
    for (const auto& row : table) {
        seen.push_back(row);
    }
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"A", "B", "C"}, {"D", "E", "F"}}));

    // The enumerator starts before the first row, so MoveNext must come before Current. Past the
    // end it keeps returning false, and Reset goes back to the start, where Current is empty.
    auto enumerator = table.GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current().front(), "D");
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_FALSE(enumerator.MoveNext());
    enumerator.Reset();
    EXPECT_TRUE(enumerator.Current().empty());
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current().front(), "A");
}

}  // namespace
