/*
 * Checks how consent is kept in the stored preferences and what follows from it. The age test and
 * the two opt-out flags are read back through PlayerPrefs, while an opt-out is traced into the
 * engine analytics switches and the attribution kit's count of forget-me requests. Flags set early
 * in a test stay set for its later steps, so the order of the calls matters.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/RecordingAttributionKit.h"
#include "services/consent/CCPA.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::PlayerPrefs;

class CCPATest : public ::testing::Test {
protected:
    EngineHarness harness;
    kits::RecordingAttributionKit attribution;
};

TEST_F(CCPATest, AMinorIsBelowSixteenAndAnAbsentAgeIsAnAdults) {
    struct Case {
        std::optional<int> age;
        bool minor;
    };
    for (const Case& c :
         {Case{std::nullopt, false}, Case{15, true}, Case{16, false}, Case{0, true}, Case{99, false}}) {
        // Deleted in each round, so the absent case has no key left over from the age before it.
        PlayerPrefs::DeleteKey("PlayerAge");
        if (c.age) {
            PlayerPrefs::SetInt("PlayerAge", *c.age);
        }
        EXPECT_EQ(CCPA::isMinor(), c.minor) << (c.age ? std::to_string(*c.age) : "absent");
    }
}

TEST_F(CCPATest, EachOptOutIsItsOwnFlagAndEitherCounts) {
    EXPECT_FALSE(CCPA::isGDPRorCCPAOut());
    // 2 here and -1 below both read as opted out, so a check for exactly 1 would fail.
    PlayerPrefs::SetInt("CCPAOut", 2);
    EXPECT_TRUE(CCPA::isCCPA());
    EXPECT_FALSE(CCPA::isGDPR());
    EXPECT_TRUE(CCPA::isGDPRorCCPAOut());
    PlayerPrefs::SetInt("CCPAOut", 0);
    PlayerPrefs::SetInt("GDPROut", -1);
    EXPECT_TRUE(CCPA::isGDPR());
    EXPECT_TRUE(CCPA::isGDPRorCCPAOut());
}

TEST_F(CCPATest, OptingOutSwitchesTheEngineAnalyticsOffAndAsksToBeForgotten) {
    CCPA::GDPROptOut(1);

    EXPECT_EQ(PlayerPrefs::GetInt("GDPROut"), 1);
    EXPECT_FALSE(engine::Analytics::Enabled());
    EXPECT_FALSE(engine::Analytics::DeviceStatsEnabled());
    EXPECT_FALSE(engine::Analytics::PerformanceReportingEnabled());
    EXPECT_EQ(attribution.ForgetMeRequests(), 1);

    // Still out under the other regime: the switches stay off.
    CCPA::CCPAOptOut(1);
    CCPA::GDPROptOut(0);
    EXPECT_FALSE(engine::Analytics::Enabled());
    // GDPROptOut(0) asks again because the CCPA flag is still set: one request from before, one
    // from CCPAOptOut(1) and this one make 3.
    EXPECT_EQ(attribution.ForgetMeRequests(), 3);

    CCPA::CCPAOptOut(0);
    EXPECT_TRUE(engine::Analytics::Enabled());
    EXPECT_TRUE(engine::Analytics::DeviceStatsEnabled());
    EXPECT_TRUE(engine::Analytics::PerformanceReportingEnabled());
    EXPECT_EQ(attribution.ForgetMeRequests(), 3) << "opting back in forgets nothing";
}

}  // namespace
