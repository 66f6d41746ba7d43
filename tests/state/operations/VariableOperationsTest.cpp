/*
 * Checks how operations change stored variables, one at a time through ApplyOperation and in
 * batches given as a list or as JSON text. A table runs the arithmetic, the refusals and the
 * default rules for each kind, with a restarted store per row. Later tests cover what a successful
 * write sets off: the change event, the dirty mark, the save timer and the new store entry. A
 * refused operation returns false and leaves the variable as it was, while a batch skips such an
 * entry, goes on and still returns true.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/events/Delegate.h"
#include "state/operations/OperationOnVariable.h"
#include "state/save/SaveController.h"
#include "tests/state/operations/SaveStoreFixture.h"

namespace ops_test {
namespace {

using Quillmoss::VoveVuzuruzad::SaveController;
using OperationOnVariable = Quillmoss::VoveVuzuruzad::SaveManager::OperationOnVariable;
using VarOperations = Quillmoss::VoveVuzuruzad::SaveManager::VarOperations;

// Numbers outside the named operations are not treated alike. In the table below 7 succeeds and
// leaves 150 in place, while -2 is refused with an error.
constexpr auto kBeyondModule = static_cast<VarOperations>(7);
constexpr auto kBelowDefault = static_cast<VarOperations>(-2);

// One table row, filled by position, so the member order matters. The logged text comes last with
// an empty default, and a row that omits it leaves the log unchecked.
struct Case {
    const char* what;
    sys::Guid variable;
    std::optional<std::string> held;  // none: never written
    VarOperations operation;
    std::string operand;
    std::optional<std::string> expected;  // none: refused, the variable keeps what it held
    std::string logged = {};
};

class VariableOperationsTest : public SaveStoreTest {
protected:
    // The record addresses its variable by guid text, which is what a batch looks up. The operand
    // may be left out for Negate and Default, which need none.
    static OperationOnVariable On(const sys::Guid& id, VarOperations operation, std::string operand = {}) {
        return {id.ToString(), std::move(operand), operation};
    }
};

TEST_F(VariableOperationsTest, EachOperationOnEachKind) {
    // Int results are worked out with the fraction and cut afterwards: 6 times -1.5 gives -9,
    // where cutting the operand first would give -6. A result outside the 32-bit range is refused,
    // not wrapped, but a float beyond its range is stored as "Infinity". Division and remainder by
    // zero are refused for floating kinds as well. Assign takes text unchecked, so an Int can hold
    // "abc", and the next arithmetic on such text is refused. A variable never written works from
    // its default, as with 0.5 times 4 giving 2.
    const std::vector<Case> cases = {
        {"int add truncates", kCoins, "3", VarOperations::Add, "2.5", "5"},
        {"int subtract", kCoins, "150", VarOperations::Subtract, "50", "100"},
        {"int multiply truncates toward zero", kCoins, "6", VarOperations::Multiply, "-1.5", "-9"},
        {"int divide", kCoins, "7", VarOperations::Divide, "2", "3"},
        {"int remainder keeps the sign of x", kCoins, "-7", VarOperations::Module, "3", "-1"},
        {"int negate", kCoins, "5", VarOperations::Negate, "", "-5"},
        {"int divide by zero", kCoins, "5", VarOperations::Divide, "0", std::nullopt, "Division by zero"},
        {"int remainder by zero", kCoins, "5", VarOperations::Module, "0", std::nullopt, "Division by zero"},
        {"int overflow", kCoins, "2147483647", VarOperations::Add, "1", std::nullopt, "does not fit an Int"},
        {"int negate overflow", kCoins, "-2147483648", VarOperations::Negate, "", std::nullopt,
         "does not fit"},
        {"operand not a number", kCoins, "5", VarOperations::Add, "five", std::nullopt, "not a number"},
        {"held text not a number", kCoins, "lots", VarOperations::Add, "1", std::nullopt, "not a number"},
        {"number past the last operation", kCoins, "150", kBeyondModule, "9", "150"},
        {"number below default", kCoins, "150", kBelowDefault, "9", std::nullopt,
         "Invalid operation for variable type"},
        {"assign is not checked", kCoins, "1", VarOperations::Assign, "abc", "abc"},
        {"default of a written int", kCoins, "42", VarOperations::Default, "", "0"},
        {"float add rounds to single", kGems, "0.1", VarOperations::Add, "0.2", "0.3"},
        {"float in scientific form", kGems, "1", VarOperations::Multiply, "10000000", "1E+07"},
        {"float divide by zero", kGems, "1", VarOperations::Divide, "0", std::nullopt, "Division by zero"},
        {"float beyond its range", kGems, "3E+38", VarOperations::Multiply, "10", "Infinity"},
        {"float negate", kGems, "2.5", VarOperations::Negate, "", "-2.5"},
        {"double keeps fifteen digits", kRatio, "1", VarOperations::Divide, "3", "0.333333333333333"},
        {"double remainder by zero", kRatio, "1", VarOperations::Module, "0", std::nullopt,
         "Division by zero"},
        {"double of the default", kRatio, std::nullopt, VarOperations::Multiply, "4", "2"},
        {"bool negate", kMusic, "True", VarOperations::Negate, "", "False"},
        {"bool negate reads any case", kMusic, "false", VarOperations::Negate, "", "True"},
        {"bool negate of the default", kMusic, std::nullopt, VarOperations::Negate, "", "False"},
        {"bool negate of a non-flag", kMusic, "maybe", VarOperations::Negate, "", std::nullopt,
         "not True or False"},
        {"bool add", kMusic, "True", VarOperations::Add, "1", std::nullopt,
         "Invalid operation for variable type"},
        {"string assign", kName, "Ana", VarOperations::Assign, "Conductor", "Conductor"},
        {"string add", kName, "Ana", VarOperations::Add, "1", std::nullopt,
         "Invalid operation for variable type"},
        {"date negate", kLastVisit, std::nullopt, VarOperations::Negate, "", std::nullopt,
         "Invalid operation for variable type"},
        {"record negate", kBadge, std::nullopt, VarOperations::Negate, "", std::nullopt,
         "Invalid operation for variable type"},
        {"record default", kBadge, R"({"level":2})", VarOperations::Default, "", ""},
    };
    for (const Case& c : cases) {
        // Many rows share a variable, so each starts from a fresh store. Otherwise the value and
        // saved mark of the previous row would leak into this one. The variable is looked up after
        // the restart for the same reason.
        RestartStore();
        auto& variable = Variable(c.variable);
        if (c.held) {
            // Sets raw text instead of a typed value, which lets a row hold something unreadable
            // such as "lots" or "maybe".
            SaveManager::SaveScritableFile().SetVariableValue(c.variable, *c.held);
        }
        // Taken after the held text is in place, so it is the value a refused operation must leave
        // behind, or the default text when nothing was held. Clearing the log next keeps messages
        // from the set-up out of the check.
        const std::string before = variable.Value();
        log_.Clear();

        const bool applied = SaveManager::ApplyOperation(variable, On(c.variable, c.operation, c.operand));

        EXPECT_EQ(applied, c.expected.has_value()) << c.what;
        EXPECT_EQ(variable.Value(), c.expected.value_or(before)) << c.what;
        // An entry exists if the row wrote one or the operation succeeded. A refusal on a variable
        // never written, such as negating the date, must not create one.
        EXPECT_EQ(variable.saved(), c.held.has_value() || c.expected.has_value()) << c.what;
        if (!c.logged.empty()) {
            EXPECT_TRUE(log_.Contains(engine::LogType::Error, c.logged)) << c.what;
        }
    }
}

TEST_F(VariableOperationsTest, LogsTheOperationTheKindAndTheValueBefore) {
    SaveManager::SetPersistentVariable<int>(kCoins, 150);
    log_.Clear();
    SaveManager::ApplyOperation(Variable(kCoins), On(kCoins, VarOperations::Add, "1"));
    // The logged number is the value before the operation, 150, and not the 151 it produces.
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "Add Int 150"));
}

TEST_F(VariableOperationsTest, WritesGoThroughTheVariableWithItsEventAndTheDebounce) {
    SaveManager::Initialize();
    int changes = 0;
    Variable(kCoins).ChangeVariableEvent.Subscribe(engine::Action<>([&changes] { ++changes; }));

    // One successful write raises the event once, marks the store dirty and starts the timer that
    // delays the save.
    SaveManager::ApplyOperation(Variable(kCoins), On(kCoins, VarOperations::Add, "3"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SaveController::dirty());
    EXPECT_TRUE(timers_.Running());

    // A refused operation writes nothing, so the event count stays at 1.
    SaveManager::ApplyOperation(Variable(kCoins), On(kCoins, VarOperations::Divide, "0"));
    EXPECT_EQ(changes, 1);
}

TEST_F(VariableOperationsTest, DefaultOnANeverWrittenVariableCreatesItsEntry) {
    ASSERT_FALSE(Variable(kRatio).saved());
    // The value already reads as 0.5 from the default, yet applying Default writes it, so the
    // variable counts as saved and appears in the serialized text.
    EXPECT_TRUE(SaveManager::ApplyOperation(Variable(kRatio), On(kRatio, VarOperations::Default)));
    EXPECT_TRUE(Variable(kRatio).saved());
    SaveManager::Serialize();
    EXPECT_EQ(Saved(), R"([{"value":"0.5","IdVariable":"3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e03"}])");
}

TEST_F(VariableOperationsTest, ABatchAppliesInOrderAndSkipsWhatItCannotAddress) {
    // Coins go to 10 and then to 15, which shows that entries run in list order and that the three
    // unusable ones between them do not stop the batch. The last guid is in upper case and still
    // finds its variable.
    const std::vector<OperationOnVariable> batch = {
        On(kCoins, VarOperations::Assign, "10"),
        {"not a guid", "1", VarOperations::Assign},
        On(kRetired, VarOperations::Assign, "1"),
        On(kMusic, VarOperations::Add, "1"),  // refused for its kind; the batch goes on
        On(kCoins, VarOperations::Add, "5"),
        {"3F2A6C1E-0B7D-4E59-9C84-1A2B3C4D5E05", "Ana", VarOperations::Assign},
    };
    EXPECT_TRUE(SaveManager::VariablesAssimilation(batch));
    // The fallback of -1 would show up if the variable had no stored value.
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, -1), 15);
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>(kName, ""), "Ana");
    EXPECT_FALSE(Variable(kMusic).saved());
    // Coins and name are the two entries. The refused and unaddressable operations left none
    // behind.
    EXPECT_EQ(SaveManager::SaveScritableFile().UserValuesCollection().size(), 2U);
}

TEST_F(VariableOperationsTest, ABatchReadFromJson) {
    // Operations given as numbers: 0 assigns 40, 6 takes the remainder by 3 and leaves 1, and 1
    // negates the flag from its default of True. The last record has no value field, which a
    // negation does not need.
    EXPECT_TRUE(SaveManager::JSONAssimilation(
        R"({"Variables":[{"idVariable":"3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01","value":"40","operation":0},)"
        R"({"idVariable":"3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01","value":"3","operation":6},)"
        R"({"idVariable":"3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e04","operation":1}]})"));
    EXPECT_EQ(Variable(kCoins).Value(), "1");
    EXPECT_EQ(Variable(kMusic).Value(), "False");
}

TEST_F(VariableOperationsTest, AnOperationNamedInTheBatchIsReadInAnyCaseAndOneNamingNoneIsRefused) {
    const std::string coins = kCoins.ToString();
    // The operation text is pasted in without added quotes, so the caller decides whether the JSON
    // holds a string, a number or null.
    const auto record = [&coins](const char* value, const char* operation) {
        return R"({"idVariable":")" + coins + R"(","value":")" + value + R"(","operation":)" + operation +
               "}";
    };
    log_.Clear();
    // The three named operations give 40, then 42, then 126. The other four are dropped with one
    // error each, including a number in quotes, which is not taken as an operation number. Their
    // operand of 999 would be plain to see in the result if one were applied.
    EXPECT_TRUE(SaveManager::JSONAssimilation(
        R"({"Variables":[)" + record("40", R"("assign")") + "," + record("2", R"("Add")") + "," +
        record("3", R"("MULTIPLY")") + "," + record("999", R"("Frobnicate")") + "," + record("999", "2.5") +
        "," + record("999", "null") + "," + record("999", R"("2")") + "]}"));
    EXPECT_EQ(Variable(kCoins).Value(), "126");
    EXPECT_EQ(log_.Count(engine::LogType::Error), 4);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "Frobnicate"));
}

TEST_F(VariableOperationsTest, AnEmptyOrUnreadableJsonBatchChangesNothing) {
    SaveManager::Initialize();
    // A batch with no entries, or with no "Variables" field, is valid and does nothing. This
    // differs from the unreadable texts below, which fail.
    EXPECT_TRUE(SaveManager::JSONAssimilation(R"({"Variables":[]})"));
    EXPECT_TRUE(SaveManager::JSONAssimilation("{}"));
    // Empty text, a list or a string at the root, and JSON cut short each fail with exactly one
    // error. The log is cleared per text so that the count belongs to that text alone.
    for (const char* bad : {"", "[1]", "{\"Variables\": [", "\"text\""}) {
        log_.Clear();
        EXPECT_FALSE(SaveManager::JSONAssimilation(bad)) << bad;
        EXPECT_EQ(log_.Count(engine::LogType::Error), 1) << bad;
    }
    EXPECT_TRUE(SaveManager::SaveScritableFile().UserValuesCollection().empty());
    EXPECT_FALSE(SaveController::dirty());
}

TEST_F(VariableOperationsTest, Md5OfTheUtf8Text) {
    EXPECT_EQ(SaveManager::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The letter takes two bytes in UTF-8, so this digest tells hashing of the UTF-8 bytes from
    // hashing of a one-byte encoding. The source file must itself stay in UTF-8.
    EXPECT_EQ(SaveManager::Md5Sum("ñ"), "94e9342ecbb1458b6043ecd3bfcbc192");
}

}  // namespace
}  // namespace ops_test
