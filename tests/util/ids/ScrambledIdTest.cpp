/*
 * Checks the scrambling of identifiers against a table of exact results, including identifiers
 * that leave no characters to return.
 */
#include <string>

#include <gtest/gtest.h>

#include "util/ids/ScrambledId.h"

namespace {

TEST(ScrambledIdTest, TakesTheCharactersByAGrowingStrideAndLeavesOutTheDashes) {
    struct Case {
        const char* identifier;
        const char* id;
    };
    // The rows fit this rule: pick k, counted from 0, removes the character at k modulo the number
    // still left. For "12345" that is 0 mod 5, 1 mod 4, 2 mod 3 and 3 mod 2, taking 1, 3, 5 and 4,
    // and then the remaining 2. A dash holds its place during the picking and is dropped from the
    // result: "ab-cd" is taken as a, dash, d, c, b.
    for (const Case& c : {Case{"ab-cd", "adcb"}, Case{"12345", "13542"}, Case{"abcdefgh", "acegbhdf"},
                          Case{"", ""}, Case{"---", ""}}) {
        EXPECT_EQ(Quillmoss::ScrambledId(c.identifier), c.id) << c.identifier;
    }
}

}  // namespace
