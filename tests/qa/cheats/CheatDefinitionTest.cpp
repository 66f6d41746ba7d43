// The game service's reply to a redeemed code, read into its records, and the cheat it grants.

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "qa/cheats/CheatDefinition.h"
#include "state/operations/VarOperations.h"
#include "tests/support/EngineHarness.h"

namespace {

using Parser = VoveVuzuruzad::Cheats::CheatDefinition::CheatResponseParser;
using Quillmoss::VoveVuzuruzad::SaveManager;

// The reply is JSON whose messages each hold another JSON document as a string, so a cheat takes
// two rounds of parsing: ParseData for the outer reply, FirstCheat for the text inside.
TEST(CheatDefinitionTest, ReadsTheCheatThatTheFirstMessageHolds) {
    EngineHarness harness;
    const auto response = Parser::ParseData(
        R"({"success":1,"message":[{"json":"{\"Variables\":[{\"idVariable\":\"a\",\"value\":\"100\",\"operation\":2}],)"
        R"(\"Methods\":[{\"classGUID\":\"C\",\"methodGUID\":\"M\",\"parameters\":[{\"type\":\"System.Int32\",\"value\":\"1\"}]}]}"},)"
        R"({"json":"{}"}]})");
    EXPECT_EQ(response.success, 1);
    // Both messages are kept, though the second holds an empty object; the cheat is taken from the
    // first.
    ASSERT_EQ(response.message.size(), 2U);

    const auto granted = Parser::FirstCheat(response);
    ASSERT_TRUE(granted);
    ASSERT_EQ(granted->Variables.size(), 1U);
    EXPECT_EQ(granted->Variables[0].value, "100");
    // The number 2 in the text stands for Add. The value stays a string at this stage.
    EXPECT_EQ(granted->Variables[0].operation, SaveManager::VarOperations::Add);
    ASSERT_EQ(granted->Methods.size(), 1U);
    EXPECT_EQ(granted->Methods[0].methodGUID, "M");
    EXPECT_EQ(granted->Methods[0].parameters[0].type, "System.Int32");
}

// The four replies fail at different depths: no message field, an empty list, an inner document
// that is an array instead of an object, and inner text that is not JSON. Each yields no cheat and
// at least one error.
TEST(CheatDefinitionTest, AReplyWithoutAReadableCheatGrantsNone) {
    EngineHarness harness;
    for (const char* reply :
         {R"({"success":1})", R"({"success":1,"message":[]})", R"({"success":1,"message":[{"json":"[1]"}]})",
          R"({"success":1,"message":[{"json":"{broken"}]})"}) {
        engine::LogCapture log;
        EXPECT_FALSE(Parser::FirstCheat(Parser::ParseData(reply))) << reply;
        EXPECT_GE(log.Count(engine::LogType::Error), 1) << reply;
    }
    // An unreadable reply leaves success at 0, so it cannot pass for an accepted one.
    EXPECT_EQ(Parser::ParseData("not json").success, 0);
}

TEST(CheatDefinitionTest, AnOperationThatNamesNoneIsLeftOutRatherThanAssigned) {
    EngineHarness harness;
    const auto granted = Parser::FirstCheat(Parser::ParseData(
        R"({"success":1,"message":[{"json":"{\"Variables\":[{\"idVariable\":\"a\",\"value\":\"9\",\"operation\":\"Bogus\"},)"
        R"({\"idVariable\":\"b\",\"value\":\"9\",\"operation\":\"add\"}]}"}]})"));
    ASSERT_TRUE(granted);
    // The entry with "Bogus" is dropped while the rest of the cheat stands, so "b" moves up to
    // index 0. Its operation is given by name, in lower case, which is accepted as well as a
    // number.
    ASSERT_EQ(granted->Variables.size(), 1U);
    EXPECT_EQ(granted->Variables[0].idVariable, "b");
}

}  // namespace
