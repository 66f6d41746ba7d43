/*
 * Checks conditions on saved variables: a single comparison, then a list of comparisons that must
 * all hold. Tests put values into SaveManager, build comparisons from a variable's id, an
 * operation and either a text or a second variable's id, and evaluate them against the stored
 * values. Log captures show when a variable that can't be found is reported, and the last test
 * fixes the JSON form.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "state/catalogue/NVarModifier.h"
#include "state/catalogue/NewGenericVarInfo.h"
#include "state/catalogue/Operation.h"
#include "state/save/SaveManager.h"
#include "tests/state/inventory/InventoryFixture.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using Quillmoss::Inventory::NewGenericVarInfo;
using Quillmoss::Inventory::NVarModifier;
using Quillmoss::Inventory::operation;
using Quillmoss::VoveVuzuruzad::SaveManager;
namespace Data = InventoryTestData;

// One row: the id text of the variable on the left, the operation, the text on the right and the
// expected answer.
struct ComparisonCase {
    std::string_view variable;
    operation op;
    std::string_view value;
    bool holds;
};

using VariableConditionTest = InventoryFixture;

// Level holds 4; Nickname "Ann"; LastVisit 2026-01-01.
TEST_F(VariableConditionTest, ComparesTextsForEqualityAndNumbersOrDatesForOrder) {
    SaveManager::SetPersistentVariable<std::int32_t>(Data::Id(Data::Level), 4);
    // Equality compares texts, so 4 equals "4" but differs from "4.0". Order needs two numbers or
    // two dates: 4 is less than "4.5", while "lots", "yesterday" and the order of a nickname don't
    // convert, and such a comparison simply does not hold.
    const ComparisonCase cases[] = {
        {Data::Level, operation::greater, "3", true},
        {Data::Level, operation::greater, "4", false},
        {Data::Level, operation::less, "4.5", true},
        {Data::Level, operation::greaterEqual, "4", true},
        {Data::Level, operation::lessEqual, "3.99", false},
        {Data::Level, operation::equal, "4", true},
        {Data::Level, operation::equal, "4.0", false},
        {Data::Level, operation::different, "4.0", true},
        {Data::Level, operation::greater, "lots", false},
        {Data::Nickname, operation::equal, "Ann", true},
        {Data::Nickname, operation::equal, "ann", false},
        {Data::Nickname, operation::greater, "0", false},
        {Data::LastVisit, operation::greater, "2025-12-31 23:00:00", true},
        {Data::LastVisit, operation::lessEqual, "2026-01-01 00:00:00.0000000", true},
        {Data::LastVisit, operation::less, "yesterday", false},
    };
    for (const ComparisonCase& c : cases) {
        const NewGenericVarInfo comparison(Data::Id(c.variable), c.op, std::string(c.value));
        EXPECT_EQ(comparison.Evaluate(), c.holds)
            << c.variable << " " << static_cast<int>(c.op) << " \"" << c.value << "\"";
    }
}

// Passing a GUID as the third argument, not a text, makes the comparison read a second variable.
// Its value is read at evaluation, so setting Rival to 4 makes it equal to Level. An undeclared
// variable on the right fails the comparison too.
TEST_F(VariableConditionTest, ComparesWithAnotherVariablesValue) {
    SaveManager::SetPersistentVariable<std::int32_t>(Data::Id(Data::Level), 4);
    EXPECT_TRUE(
        NewGenericVarInfo(Data::Id(Data::Level), operation::greater, Data::Id(Data::Rival)).Evaluate());
    SaveManager::SetPersistentVariable<std::int32_t>(Data::Id(Data::Rival), 4);
    EXPECT_TRUE(NewGenericVarInfo(Data::Id(Data::Level), operation::equal, Data::Id(Data::Rival)).Evaluate());
    EXPECT_FALSE(
        NewGenericVarInfo(Data::Id(Data::Level), operation::equal, Data::Id(Data::Undeclared)).Evaluate());
}

TEST_F(VariableConditionTest, AMissingVariableDoesNotHoldAndIsReportedOnce) {
    NewGenericVarInfo broken;
    broken.variable = "not-a-guid";
    NewGenericVarInfo undeclared(Data::Id(Data::Undeclared), operation::equal, "0");

    LogCapture log;
    EXPECT_FALSE(broken.Evaluate());
    EXPECT_FALSE(broken.Evaluate());
    EXPECT_FALSE(undeclared.Evaluate());
    // Three failed evaluations give two warnings: the second try of the same comparison stays
    // silent, so a condition tested again and again does not fill the log.
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(log.Contains(LogType::Warning, "not-a-guid"));
    EXPECT_TRUE(log.Contains(LogType::Warning, Data::Undeclared));
}

TEST_F(VariableConditionTest, EveryComparisonMustHoldAndTheFirstFailureEndsTheTest) {
    // With no comparisons, the condition holds.
    NVarModifier condition;
    EXPECT_TRUE(condition.Evaluate());

    condition.AddVariable(Data::Id(Data::Level), operation::greaterEqual, "1");
    condition.AddVariable(Data::Id(Data::Undeclared), operation::equal, "0");
    LogCapture log;
    EXPECT_FALSE(condition.Evaluate());
    // Level is still below 1, so the first comparison fails and the undeclared variable behind it
    // is not looked up; no warning appears. Once Level is 1, the second comparison is reached and
    // fails.
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    SaveManager::SetPersistentVariable<std::int32_t>(Data::Id(Data::Level), 1);
    EXPECT_FALSE(condition.Evaluate());
    EXPECT_TRUE(condition.RemoveVariable(1));
    EXPECT_TRUE(condition.Evaluate());
    EXPECT_TRUE(condition.ChangeValues(0, Data::Id(Data::Level), operation::greater, Data::Id(Data::Rival)));
    EXPECT_FALSE(condition.Evaluate());
    // After the removal only index 0 is left, so index 1 is refused by both calls.
    EXPECT_FALSE(condition.ChangeValues(1, Data::Id(Data::Level), operation::equal, "1"));
    EXPECT_FALSE(condition.RemoveVariable(1));
}

TEST_F(VariableConditionTest, AuthoredComparisonsKeepTheirDefaultsWhereMembersAreMissing) {
    const NewGenericVarInfo fresh;
    EXPECT_TRUE(fresh.variable.empty());
    EXPECT_EQ(fresh.operation, operation::equal);
    EXPECT_EQ(fresh.value, "0");
    EXPECT_FALSE(fresh.compareVar);

    // Operations are stored as numbers, 1 for less here and 0 for greater below, so renumbering
    // the enum would change the meaning of authored content. The members left out of this text
    // keep their defaults, so the comparison uses the value "10".
    const auto read = engine::JsonUtility::FromJson<NewGenericVarInfo>(
        R"({"variable": "92d9191d-746c-4b1f-9dfa-c0dc02ffccda", "operation": 1, "value": "10"})");
    EXPECT_EQ(read.operation, operation::less);
    EXPECT_TRUE(read.Evaluate());
    EXPECT_EQ(engine::JsonUtility::ToJson(
                  NewGenericVarInfo(Data::Id(Data::Level), operation::greater, Data::Id(Data::Rival))),
              R"({"variable":"92d9191d-746c-4b1f-9dfa-c0dc02ffccda","operation":0,"value":"0",)"
              R"("compareVar":true,"variableToCompare":"ed621a00-a478-43e5-bacc-ad16abbd0234"})");
}

}  // namespace
