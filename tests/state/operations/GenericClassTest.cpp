/*
 * Checks that genericClass compares and hashes by its text, with case counting, so equal texts
 * collapse to one entry in an unordered set.
 */
#include <functional>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "state/operations/GenericClass.h"

namespace {

TEST(GenericClassTest, EqualByTextAndPrintedAsTheText) {
    const genericClass apple("apple");
    EXPECT_EQ(apple, genericClass("apple"));
    EXPECT_NE(apple, genericClass("Apple"));
    EXPECT_EQ(apple.ToString(), "apple");
    EXPECT_EQ(genericClass().ToString(), "");
}

TEST(GenericClassTest, HashFollowsTheTextButDiffersFromTheBareText) {
    EXPECT_EQ(genericClass("a").GetHashCode(), genericClass("a").GetHashCode());
    // The hash is not simply that of the string, so the two must not be used interchangeably.
    EXPECT_NE(genericClass("a").GetHashCode(), std::hash<std::string>{}("a"));
    // Two equal "a" entries and one "b" leave two elements, which needs equality and hash to
    // agree.
    const std::unordered_set<genericClass> set{genericClass("a"), genericClass("a"), genericClass("b")};
    EXPECT_EQ(set.size(), 2U);
}

}  // namespace
