/*
 * Checks that booleans are kept in the preferences as the integers 1 and 0, by writing through one
 * class and reading the raw value through the other, or the reverse. Each test runs on a harness
 * of its own.
 */
#include <gtest/gtest.h>

#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineHarness.h"
#include "util/prefs/AdvancedPlayerPrefs.h"

namespace {

using Tessel_Framework::AdvancedPlayerPrefs;

class AdvancedPlayerPrefsTest : public ::testing::Test {
protected:
    EngineHarness harness;
};

TEST_F(AdvancedPlayerPrefsTest, StoresOneOrZero) {
    AdvancedPlayerPrefs::SetBool("Flag", true);
    // The default of -1 is neither of the stored forms, so a write that never happened would show
    // here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Flag", -1), 1);
    EXPECT_TRUE(AdvancedPlayerPrefs::GetBool("Flag"));
    AdvancedPlayerPrefs::SetBool("Flag", false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Flag", -1), 0);
    // A stored 0 must win over a default of true.
    EXPECT_FALSE(AdvancedPlayerPrefs::GetBool("Flag", true));
}

TEST_F(AdvancedPlayerPrefsTest, AMissingKeyGivesTheDefault) {
    EXPECT_FALSE(AdvancedPlayerPrefs::GetBool("Missing"));
    EXPECT_FALSE(AdvancedPlayerPrefs::GetBool("Missing", false));
    EXPECT_TRUE(AdvancedPlayerPrefs::GetBool("Missing", true));
    // Reading with a default must not write that default back.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Missing"));
}

TEST_F(AdvancedPlayerPrefsTest, OnlyExactlyOneIsTrue) {
    struct Stored {
        int value;
        bool expected;
    };
    for (const auto& [value, expected] :
         {Stored{1, true}, Stored{2, false}, Stored{-1, false}, Stored{0, false}}) {
        engine::PlayerPrefs::SetInt("Flag", value);
        // The default is true, so a false for 2 or -1 comes from the stored value and not from
        // falling back.
        EXPECT_EQ(AdvancedPlayerPrefs::GetBool("Flag", true), expected) << value;
    }
}

TEST_F(AdvancedPlayerPrefsTest, AKeyHoldingAnotherKindReadsAsTheDefault) {
    // The text "1" is not converted to a number. Both defaults are tried, which tells a real
    // fallback from a fixed answer.
    engine::PlayerPrefs::SetString("Flag", "1");
    EXPECT_TRUE(AdvancedPlayerPrefs::GetBool("Flag", true));
    EXPECT_FALSE(AdvancedPlayerPrefs::GetBool("Flag", false));
}

}  // namespace
