/*
 * Sends custom events through the helper and checks both ends: what reached the recording sink and
 * what was written to the log. The log line is the event name, a dash and the engine's answer. An
 * event can be recorded and refused, logged without being recorded, or, with analytics switched
 * off, neither.
 */
#include <gtest/gtest.h>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/log/Debug.h"
#include "tests/support/EngineHarness.h"
#include "util/analytics/AnalyticsHelper.h"

namespace {

using engine::AnalyticsResult;
using engine::LogType;
using Tessel_Framework::AnalyticsHelper;

class AnalyticsHelperTest : public ::testing::Test {
protected:
    EngineHarness harness;
    engine::RecordingAnalyticsSink analytics;
    engine::LogCapture log;
};

TEST_F(AnalyticsHelperTest, SendsTheBareEventAndLogsTheEnginesAnswer) {
    AnalyticsHelper::CustomEvent("Shop_Open");
    analytics.AnswerWith(AnalyticsResult::TooManyRequests);
    // The sink now answers with a refusal, yet this event is still expected among those recorded,
    // so the count below is two.
    AnalyticsHelper::CustomEvent("Shop_Close");

    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Shop_Open");
    EXPECT_TRUE(events[0].data.Empty());
    EXPECT_FALSE(events[0].position.has_value());

    const auto lines = log.Entries();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].type, LogType::Log);
    EXPECT_EQ(lines[0].message, "Shop_Open - Ok");
    EXPECT_EQ(lines[1].message, "Shop_Close - TooManyRequests");
}

TEST_F(AnalyticsHelperTest, AnEmptyNameIsLoggedWithItsRefusal) {
    AnalyticsHelper::CustomEvent("");
    // The refusal comes before the sink is reached, so the log line is the sole trace of the call.
    EXPECT_EQ(analytics.Count(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, " - InvalidData");
}

TEST_F(AnalyticsHelperTest, DisabledAnalyticsSendsAndLogsNothing) {
    engine::Analytics::SetEnabled(false);
    AnalyticsHelper::CustomEvent("Shop_Open");
    EXPECT_EQ(analytics.Count(), 0u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnalyticsHelperTest, BracesInTheNameAreLoggedAsWritten) {
    // A name used as a format string would have its {0} replaced, so the helper must treat it as
    // plain data.
    AnalyticsHelper::CustomEvent("Odd{0}Name");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Odd{0}Name - Ok");
}

}  // namespace
