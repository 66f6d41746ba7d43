/*
 * Checks how a free name is found for a new asset and how its id is kept positive. A table covers
 * the numbering rules, and further tests cover names that are no valid regular expression and
 * numbers beyond the integer range. The last test runs the same validation on the object's own
 * stored name.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "util/text/AssetCreationArgs.h"

namespace {

using Tessel_Framework::AssetCreationArgs;

struct Naming {
    const char* name;
    std::vector<std::string> existing;
    const char* expected;
};

TEST(AssetCreationArgsTest, ValidateNameNumbersPastTheHighestTakenName) {
    const Naming cases[] = {
        {"Foo", {"Foo", "Foo (3)"}, "Foo (4)"},
        {"Foo", {"Foo"}, "Foo (1)"},
        {"Foo", {"Foo (1)", "Foo"}, "Foo (2)"},
        {"Foo", {}, "Foo"},
        {"Foo", {"Bar", "Food", "foo"}, "Foo"},
        // A numbered name counts without the bare one, and wherever it stands in the existing name.
        {"Foo", {"Foo (2)"}, "Foo (3)"},
        {"Foo", {"MyFoo (7)", "Foo (2)"}, "Foo (8)"},
        {"Foo", {"Foo(5)", "Foo (x)"}, "Foo"},
        // The name is a pattern as it is.
        {"a.c", {"abc (2)"}, "a.c (3)"},
        {"Foo (1)", {"Foo (1)"}, "Foo (1) (1)"},
        {"", {"Unnamed"}, "Unnamed"},
        {"  \t", {}, "Unnamed"},
    };
    for (const Naming& naming : cases) {
        // The result is the highest number found plus one, where an equal name without a number
        // counts as 0. "Foo" with "Foo (3)" gives 4, and "Foo" alone gives 1. If nothing matches,
        // the name comes back as it was.
        EXPECT_EQ(AssetCreationArgs::ValidateName(naming.name, naming.existing), naming.expected)
            << '"' << naming.name << '"';
    }
}

TEST(AssetCreationArgsTest, ANameThatIsNoPatternOnlyCountsEqualNames) {
    engine::LogCapture log;
    // The unclosed parenthesis can't be compiled as a pattern, so only equality is left. The equal
    // name counts as 0 and gives 1; had "Foo( (4)" been counted, the result would be 5.
    const std::vector<std::string> existing{"Foo(", "Foo( (4)"};
    EXPECT_EQ(AssetCreationArgs::ValidateName("Foo(", existing), "Foo( (1)");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no valid pattern"));
}

TEST(AssetCreationArgsTest, ANumberTooLargeForAnIdIsNotCounted) {
    engine::LogCapture log;
    // The twenty digits exceed an integer, so that name is skipped with one warning and the bare
    // "Foo" leads to 1.
    const std::vector<std::string> existing{"Foo", "Foo (99999999999999999999)"};
    EXPECT_EQ(AssetCreationArgs::ValidateName("Foo", existing), "Foo (1)");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    // The largest 32-bit integer is still counted, and the number after it must not wrap to a
    // negative one.
    EXPECT_EQ(AssetCreationArgs::ValidateName("Foo", std::vector<std::string>{"Foo (2147483647)"}),
              "Foo (2147483648)");
}

TEST(AssetCreationArgsTest, ValidatesItsOwnNameAndKeepsIdsPositive) {
    AssetCreationArgs args;
    args.SetName("Scene");
    args.ValidateName(std::vector<std::string>{"Scene", "Scene (1)"});
    EXPECT_EQ(args.Name(), "Scene (2)");

    // Ids below 1 are raised to 1, and larger ones are kept up to the integer maximum.
    for (const auto& [id, expected] : {std::pair{0, 1}, std::pair{-40, 1}, std::pair{1, 1}, std::pair{73, 73},
                                       std::pair{2147483647, 2147483647}}) {
        args.SetID(id);
        EXPECT_EQ(args.ID(), expected) << id;
    }
}

}  // namespace
