/*
 * Checks the store panel's weekly deal and its first-purchase event under a clock that stands
 * still. Deal time, deal index and badge live in preferences and stored dates, so each test
 * prepares them, calls the panel or its static functions, and reads the keys back. Asking for the
 * time left is also what moves a passed deal on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/sys/DateTime.h"
#include "services/purchases/StoreUI.h"
#include "tests/support/EngineHarness.h"
#include "util/dates/DateEvents.h"

namespace {

using engine::PlayerPrefs;
using sys::DateTime;

// The clock does not advance with the frames, so the expected dates hold exactly.
EngineHarness::Options At(DateTime localNow) {
    EngineHarness::Options options;
    options.localNow = localNow;
    options.clockFollowsFrames = false;
    return options;
}

DateTime Local(int year, int month, int day, int hour) {
    return {year, month, day, hour, 0, 0, sys::DateTimeKind::Local};
}

// 8 June 2024 is a Saturday, so the deal falls on the next day at ten. On Sunday the 9th at nine,
// ten o'clock is still ahead, yet the deal goes to the 16th.
TEST(StoreUITest, TheFirstDealTimeIsTheComingSundayAtTenOrAWeekAheadOnASunday) {
    struct Row {
        DateTime now;
        DateTime expected;
    };
    for (const Row& row : {Row{Local(2024, 6, 8, 23), Local(2024, 6, 9, 10)},
                           Row{Local(2024, 6, 9, 9), Local(2024, 6, 16, 10)}}) {
        SCOPED_TRACE(row.now.ToString());
        EngineHarness harness(At(row.now));
        EXPECT_EQ(StoreUI::NextDealTime(), row.expected);
        // The default of -1 tells a stored index 0 apart from a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt(StoreUI::DealKey, -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt(StoreUI::BadgeKey), 1);
    }
}

TEST(StoreUITest, APassedDealTimeMovesToAnotherDealAndTheNextSunday) {
    EngineHarness harness(At(Local(2024, 6, 9, 9)));
    // Sunday 2 June at ten lies a week before the clock, so the stored deal has run out.
    DateEvents::UpdateDatePair(std::string(StoreUI::DealTimeName), Local(2024, 6, 2, 10));
    PlayerPrefs::SetInt(StoreUI::DealKey, 1);
    auto& panel = engine::GameObject::Create("Store").AddComponent<StoreUI>();
    for (int i = 0; i < 3; ++i) {
        panel.specialDeals.emplace_back(&engine::GameObject::Create("Deal" + std::to_string(i)));
    }
    EXPECT_EQ(panel.TimeLeft(), "");
    const int deal = PlayerPrefs::GetInt(StoreUI::DealKey);
    // The choice must leave out the deal that just ended; with index 1 stored, 0 or 2 may follow,
    // which is why the test reads the index and does not fix it.
    EXPECT_NE(deal, 1);
    EXPECT_EQ(StoreUI::NextDealTime(), Local(2024, 6, 16, 10));
    EXPECT_EQ(PlayerPrefs::GetInt(StoreUI::BadgeKey), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel.specialDeals[static_cast<std::size_t>(i)]->ActiveSelf(), i == deal);
    }
    panel.TimeLeft();
    EXPECT_EQ(PlayerPrefs::GetInt(StoreUI::DealKey), deal) << "a deal time still ahead keeps its deal";
}

TEST(StoreUITest, OnlyTheFirstPurchaseOfAnActivePanelIsReported) {
    EngineHarness harness(At(Local(2024, 6, 9, 9)));
    engine::RecordingAnalyticsSink engineAnalytics;
    auto& object = engine::GameObject::Create("Store");
    auto& panel = object.AddComponent<StoreUI>();
    object.SetActive(false);
    // An inactive panel must not use up the first purchase, or the later one would go unreported.
    panel.PurchaseCompleted(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey(StoreUI::FirstPurchaseKey));

    object.SetActive(true);
    panel.PurchaseCompleted(nullptr);
    panel.PurchaseCompleted(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(StoreUI::FirstPurchaseKey), 1);
    const auto events = engineAnalytics.Events();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].name, "FirstPurchase");
    // No first login date is stored here, so the days count from DateTime::MinValue: 739045 up to
    // 9 June 2024.
    const int days = (Local(2024, 6, 9, 9) - DateTime::MinValue).Days();
    EXPECT_EQ(events[0].data,
              (engine::AnalyticsData{{"DaysAfterFirstLogin", days}, {"Type", "Normal"}, {"Index", 1}}));
}

}  // namespace
