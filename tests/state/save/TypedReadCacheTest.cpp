/*
 * Checks that typed reads never return an outdated parse after the text behind a variable changes.
 * One test reads Coins before and after each kind of change, so a parse is already held when the
 * text is replaced; the other mixes reads as int and as double and repeats reads of a text that is
 * no int.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "state/save/SaveManager.h"
#include "tests/state/save/support/SaveStoreFixture.h"

namespace {

using Quillmoss::VoveVuzuruzad::SaveManager;
using TestVariables::Id;

using TypedReadCacheTest = SaveStoreFixture;

// The default of -1 is not among the expected values, so getting it would mean that the variable
// was not found.
int ReadCoins() {
    return SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), -1);
}

// A typed read keeps the parse of the text it read: every way the text changes must reach the next read.
TEST_F(TypedReadCacheTest, EveryWayTheTextChangesIsSeenByTheNextTypedRead) {
    struct Change {
        const char* how;
        std::function<void()> write;
    };
    const Change changes[] = {
        {"typed write", [] { SaveManager::SetPersistentVariable<int>(Id(TestVariables::Coins), 11); }},
        {"text write",
         [] { SaveManager::GetPersistentVariableBase(Id(TestVariables::Coins))->SetValueText("12"); }},
        {"raw write",
         [] { SaveManager::SaveScritableFile().SetVariableValue(Id(TestVariables::Coins), "13"); }},
        {"save read again",
         [this] {
             Preferences().SetString(
                 SaveManager::CollectionPlayerPrefKey,
                 R"([{"value":"14","IdVariable":")" + std::string(TestVariables::Coins) + R"("}])");
             // Changing the preferences alone does not reach the store; this makes it read the
             // saved text again.
             SaveManager::Deserialize();
         }},
        {"store restarted on an empty save",
         [this] {
             Preferences().SetString(SaveManager::CollectionPlayerPrefKey, "[]");
             SaveManager::RestartCollection();
         }},
    };
    // Lined up with changes by index. The last value is the declared default of Coins, since the
    // restarted store finds no entry.
    const int expected[] = {11, 12, 13, 14, 0};

    SaveManager::SetPersistentVariable<int>(Id(TestVariables::Coins), 10);
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // This read fills the cache before the change. For i = 1 it expects 11 from the first
        // change, then 12 after the text write.
        EXPECT_EQ(ReadCoins(), i == 0 ? 10 : expected[i - 1]);
        changes[i].write();
        EXPECT_EQ(ReadCoins(), expected[i]) << changes[i].how;
    }
}

TEST_F(TypedReadCacheTest, ReadsAsAnotherKindAndUnreadableTextsReadAsBefore) {
    SaveManager::SaveScritableFile().SetVariableValue(Id(TestVariables::Coins), "7");
    const auto* coins = SaveManager::GetPersistentVariableBase(Id(TestVariables::Coins));
    EXPECT_EQ(ReadCoins(), 7);
    EXPECT_EQ(coins->TryGetValue<double>(), 7.0) << "a read as another kind parses the text as that kind";
    // Reading as double in between must not disturb the int result.
    EXPECT_EQ(ReadCoins(), 7);

    SaveManager::SaveScritableFile().SetVariableValue(Id(TestVariables::Coins), "7.5");
    // A typed read does not round: "7.5" is no int, although a typed write of 7.5 would be
    // converted.
    EXPECT_EQ(coins->TryGetValue<int>(), std::nullopt);
    EXPECT_EQ(coins->TryGetValue<double>(), 7.5);
    // The second pass shows that a failed parse is not remembered as a value.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(ReadCoins(), 0) << "an unreadable text falls back to the default on every read";
    }
}

}  // namespace
