/*
 * Checks that the installed purchase reports pass each kind of report to its own destination:
 * events to the analytics kit, attribution to the attribution kit and engine events to the
 * engine's sink. The fixture starts analytics, empties the recorders the start writes to and
 * installs the reports; the tests then send through the current instance and read the recorders.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "platform/kits/analytics/RecordingAttributionKit.h"
#include "services/analytics/AnalyticsPurchaseReports.h"
#include "state/save/SaveManager.h"
#include "state/stores/PurchaseReports.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/support/EngineHarness.h"

namespace {

using Quillmoss::Inventory::PurchaseReports;
using Quillmoss::VoveVuzuruzad::SaveManager;

class AnalyticsPurchaseReportsTest : public ::testing::Test {
protected:
    // The start sends events of its own, so clearing has to come after it; otherwise the exact
    // counts in the tests would include them.
    void SetUp() override {
        StartAnalytics(harness);
        analytics.Clear();
        engineAnalytics.Clear();
        PurchaseReports::Install(std::make_shared<AnalyticsPurchaseReports>());
    }

    // Declared first, so it is built before the recorders and destroyed after them.
    EngineHarness harness;
    kits::RecordingAnalyticsKit analytics;
    kits::RecordingAttributionKit attribution;
    engine::RecordingAnalyticsSink engineAnalytics;
};

TEST_F(AnalyticsPurchaseReportsTest, EventsGoToTheAnalyticsKitAsTextsAfterTheCommonParameters) {
    PurchaseReports::Current().SendEvents("ItemBrought", {{"ItemBrought", "Bench"}, {"Price", "10"}});

    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    // Three common parameters plus the two sent here, which is why the caller's own begin at index
    // 3.
    ASSERT_EQ(events[0].parameters.size(), 5u);
    EXPECT_EQ(events[0].parameters[0].Name(), "timeStamp");
    EXPECT_EQ(events[0].parameters[3], (kits::AnalyticsParameter{"ItemBrought", "Bench"}));
    EXPECT_EQ(events[0].parameters[4], (kits::AnalyticsParameter{"Price", "10"}));
}

TEST_F(AnalyticsPurchaseReportsTest, AttributionGoesToTheAttributionKitWithItsPartnerParameters) {
    PurchaseReports::Current().TrackAttribution("abc123", {{"ServiceBrought", "Skip"}, {"Price", "25"}});

    const auto events = attribution.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Token(), "abc123");
    const kits::AttributionEvent::Parameters expected{{"ServiceBrought", "Skip"}, {"Price", "25"}};
    EXPECT_EQ(events[0].PartnerParameters(), expected);
    EXPECT_FALSE(events[0].GetRevenue().has_value());
    // An attribution must not also be reported as an analytics event.
    EXPECT_EQ(analytics.Count(), 0u);
}

TEST_F(AnalyticsPurchaseReportsTest, EngineAnalyticsGoesToTheEngine) {
    PurchaseReports::Current().SendEngineAnalitics("Skip_ServiceBrought");
    PurchaseReports::Current().SendEngineAnalitics("Total_Items", engine::AnalyticsData{{"IdStore", 2}});

    const auto events = engineAnalytics.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Skip_ServiceBrought");
    // The call without data must still arrive, as an event with empty data.
    EXPECT_TRUE(events[0].data.Empty());
    EXPECT_EQ(events[1].data, (engine::AnalyticsData{{"IdStore", 2}}));
}

}  // namespace
