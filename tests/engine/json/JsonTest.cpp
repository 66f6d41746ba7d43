/*
 * Tests parsing text into a JSON value and writing it back. Failures come back as an empty
 * optional plus a logged error, which a log capture declared before the call picks up.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"

namespace {

TEST(JsonTest, ParsesAndKeepsMemberOrder) {
    // Member b stands before a, so a writer that sorted names would fail here.
    const auto json = engine::ParseJson(R"({"b":1,"a":[true,null,"x"]})");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(engine::WriteJson(*json), R"({"b":1,"a":[true,null,"x"]})");
}

TEST(JsonTest, BrokenTextGivesNoneAndNamesItsSource) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::ParseJson(R"({"a":)", "Stores/Trading.json").has_value());
    // The byte FF cannot occur in UTF-8, so the text is refused although its quotes match.
    EXPECT_FALSE(engine::ParseJson("\"\xFF\"", "save").has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Stores/Trading.json"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "save"));
}

TEST(JsonTest, RefusesNestingBeyondTheLimitWithoutCrashing) {
    engine::LogCapture log;
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(engine::ParseJson(deep).has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "nested deeper"));

    // Nesting of exactly the limit is still accepted.
    const std::string fine =
        std::string(engine::kMaxJsonDepth, '[') + std::string(engine::kMaxJsonDepth, ']');
    EXPECT_TRUE(engine::ParseJson(fine).has_value());
    // Brackets inside strings, also after an escaped quote, are plain text and must not count as
    // nesting.
    EXPECT_TRUE(engine::ParseJson(R"(["[[[[", "\"{"])").has_value());
}

TEST(JsonTest, WritingReplacesBytesThatAreNotUtf8) {
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
    const engine::Json json = std::string("a\xFF");
    EXPECT_EQ(engine::WriteJson(json), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
