// Cheat calls described by texts: what runs, and every way a call from outside is refused without
// stopping the calls after it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "qa/cheats/CheatArgument.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "tests/support/EngineHarness.h"

namespace {

using VoveVuzuruzad::Cheats::CheatArgument;
using VoveVuzuruzad::Cheats::CheatMethodInvokeInfo;
using VoveVuzuruzad::Cheats::CheatMethodInvoker;
using VoveVuzuruzad::Cheats::CheatSystemUtility;
using VoveVuzuruzad::Cheats::ParseCheatArgument;

// GUIDs are matched letter by letter, case included, so these must keep the upper-case spelling
// under which the sample class is registered.
constexpr const char* kTestClass = "F95DD097-01B6-49FE-9173-C8303DAE263C";
constexpr const char* kDoSomethingA = "8416BA85-7998-49ED-A2A2-C4D50A981F28";
constexpr const char* kWithParametersA = "224A15E3-1B11-46D4-A023-470ACC06A238";

// Builds a call to the sample method that takes an Int32 and then a String; the cases below vary
// only the arguments handed to it.
CheatMethodInvokeInfo WithParameters(std::vector<CheatMethodInvokeInfo::ParameterInfo> parameters) {
    return {kTestClass, kWithParametersA, std::move(parameters)};
}

TEST(CheatMethodInvokerTest, CallsTheRegisteredMethodWithItsConvertedArguments) {
    EngineHarness harness;
    engine::LogCapture log;

    // Arguments arrive as pairs of type name and text. The text "130" is converted to an integer
    // before the method runs, and the method logs what it received.
    EXPECT_TRUE(
        CheatMethodInvoker::Invoke(WithParameters({{"System.Int32", "130"}, {"System.String", "x"}})));
    EXPECT_TRUE(CheatMethodInvoker::Invoke({kTestClass, kDoSomethingA, {}}));

    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].message, "AAA with parameters int: 130, string: x");
    EXPECT_EQ(entries[1].message, "AAA");
    // DoSomethingA reports itself as an error, which is what lets the next test tell from the
    // error count that the method ran.
    EXPECT_EQ(entries[1].type, engine::LogType::Error);
}

TEST(CheatMethodInvokerTest, SkipsWithAWarningEveryCallThatDoesNotFitItsMethod) {
    EngineHarness harness;
    struct Case {
        const char* what;
        CheatMethodInvokeInfo call;
    };
    // Each case breaks one condition. The text "13O" ends in a letter, not a zero, and 2147483648
    // is one more than the largest 32-bit integer, so neither converts. "130" would convert, but
    // not when it is declared as a String where the method takes an Int32, or as the unsupported
    // Int64.
    const std::vector<Case> cases{
        {"unknown class", {"00000000-0000-0000-0000-000000000000", kDoSomethingA, {}}},
        {"class GUID in lower case", {"f95dd097-01b6-49fe-9173-c8303dae263c", kDoSomethingA, {}}},
        {"method GUID in lower case", {kTestClass, "8416ba85-7998-49ed-a2a2-c4d50a981f28", {}}},
        {"too few arguments", WithParameters({{"System.Int32", "130"}})},
        {"too many arguments", {kTestClass, kDoSomethingA, {{"System.Int32", "1"}}}},
        {"argument of another type", WithParameters({{"System.String", "130"}, {"System.String", "x"}})},
        {"unsupported type", WithParameters({{"System.Int64", "130"}, {"System.String", "x"}})},
        {"text that does not convert", WithParameters({{"System.Int32", "13O"}, {"System.String", "x"}})},
        {"integer out of range", WithParameters({{"System.Int32", "2147483648"}, {"System.String", "x"}})},
    };
    for (const Case& test : cases) {
        // The capture is renewed for each case, so exactly one warning must come from this call
        // and not from an earlier one.
        engine::LogCapture log;
        EXPECT_FALSE(CheatMethodInvoker::Invoke(test.call)) << test.what;
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << test.what << ": the method ran";
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << test.what;
    }
}

TEST(CheatMethodInvokerTest, ArgumentTextsReadInTheProcessCulture) {
    EngineHarness harness;
    // Boolean text is read without regard to case, whereas the type name must match exactly, as
    // "system.int32" shows at the end.
    EXPECT_EQ(ParseCheatArgument("System.Boolean", "tRUE"), CheatArgument(true));
    EXPECT_EQ(ParseCheatArgument("System.Single", "1.5"), CheatArgument(1.5f));
    EXPECT_EQ(ParseCheatArgument("System.Double", "-2.25"), CheatArgument(-2.25));
    // The text is read as year, month, day and a 24-hour time.
    EXPECT_EQ(ParseCheatArgument("System.DateTime", "2026-12-18 13:05:00"),
              CheatArgument(sys::DateTime(2026, 12, 18, 13, 5, 0)));
    // Empty text is a valid string argument, which is different from a failed conversion; a
    // failure tests as false.
    EXPECT_EQ(ParseCheatArgument("System.String", ""), CheatArgument(std::string()));
    EXPECT_FALSE(ParseCheatArgument("System.Boolean", "yes"));
    // Text left over after a readable number makes the conversion fail, so "1.5.0" is not cut down
    // to 1.5.
    EXPECT_FALSE(ParseCheatArgument("System.Double", "1.5.0"));
    EXPECT_FALSE(ParseCheatArgument("system.int32", "1"));
}

TEST(CheatMethodInvokerTest, TheSampleClassListsItsThreeMethodsInOrder) {
    const auto* sample = CheatSystemUtility::GetClassByGuid(kTestClass);
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(sample->methods.size(), 3U);
    EXPECT_EQ(sample->methods[0].name, "DoSomethingA");
    EXPECT_EQ(sample->methods[1].attribute.GUID, "FF902D69-69D3-4F5C-A259-EF62DD380F1A");
    // The invoker's type check rests on this list: its order is the order in which a call must
    // give its arguments.
    EXPECT_EQ(sample->methods[2].parameterTypes,
              (std::vector<std::string_view>{"System.Int32", "System.String"}));
}

}  // namespace
