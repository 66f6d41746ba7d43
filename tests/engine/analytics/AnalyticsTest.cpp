/*
 * Sends custom events through the static Analytics calls and checks what arrives at the sink
 * installed at that moment, and that the sink's answer comes back as the call's result. Creating a
 * RecordingAnalyticsSink installs it and destroying it puts back the one before, so a test sends
 * first and then reads the recorder while it is still in scope. An empty name or the enabled
 * switch turns an event away before a sink hears of it. The closing tests cover the data an event
 * carries: the kind and printed text of a value, and the order of named entries.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/analytics/AnalyticsResult.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Analytics;
using engine::AnalyticsData;
using engine::AnalyticsResult;
using engine::AnalyticsValue;
using engine::RecordingAnalyticsSink;
using engine::Vector3;

class AnalyticsTest : public ::testing::Test {
protected:
    EngineHarness harness;
    // Declared after the harness, so it is installed once the engine is up and removed before the
    // engine goes down.
    RecordingAnalyticsSink analytics;
};

TEST_F(AnalyticsTest, EachFormReachesTheSinkWithWhatItCarries) {
    const AnalyticsData data{{"placement", "Skip"}, {"Index", 1}};
    EXPECT_EQ(Analytics::CustomEvent("AppStart"), AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::CustomEvent("Tapped", Vector3{1.0f, 2.0f, 3.0f}), AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::CustomEvent("AdWatched", data), AnalyticsResult::Ok);

    // One snapshot in sending order; the size is asserted before indexing, since a lost event
    // would otherwise be read out of bounds.
    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "AppStart");
    EXPECT_TRUE(events[0].data.Empty());
    EXPECT_FALSE(events[0].position.has_value());
    EXPECT_EQ(events[1].name, "Tapped");
    ASSERT_TRUE(events[1].position.has_value());
    EXPECT_EQ(*events[1].position, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(events[2].data, data);
    EXPECT_FALSE(events[2].position.has_value());
}

TEST_F(AnalyticsTest, RefusedSendsReachNoSink) {
    EXPECT_EQ(Analytics::CustomEvent(""), AnalyticsResult::InvalidData);
    EXPECT_EQ(Analytics::CustomEvent("", Vector3{}), AnalyticsResult::InvalidData);

    Analytics::SetEnabled(false);
    EXPECT_FALSE(Analytics::Enabled());
    EXPECT_EQ(Analytics::CustomEvent("AppStart"), AnalyticsResult::AnalyticsDisabled);
    EXPECT_EQ(Analytics::CustomEvent("AdWatched", AnalyticsData{{"placement", "Skip"}}),
              AnalyticsResult::AnalyticsDisabled);
    // The empty name alone would give InvalidData, so this answer shows that the enabled switch is
    // tested ahead of the name.
    EXPECT_EQ(Analytics::CustomEvent(""), AnalyticsResult::AnalyticsDisabled);
    // Counts from the start of the test, so it covers the two nameless sends above as well as the
    // three made while disabled.
    EXPECT_EQ(analytics.Count(), 0u);

    Analytics::SetEnabled(true);
    // The same recorder hears this event: switching off and on again leaves the installed sink in
    // place.
    EXPECT_EQ(Analytics::CustomEvent("AppStart"), AnalyticsResult::Ok);
    EXPECT_EQ(analytics.Count(), 1u);
}

TEST_F(AnalyticsTest, TheSinksAnswerIsTheResult) {
    analytics.AnswerWith(AnalyticsResult::TooManyRequests);
    EXPECT_EQ(Analytics::CustomEvent("AppStart"), AnalyticsResult::TooManyRequests);
    // The event is recorded although the answer was a refusal; AnswerWith changes the result, not
    // what is kept.
    EXPECT_EQ(analytics.Count(), 1u);
    analytics.Clear();
    EXPECT_EQ(analytics.Count(), 0u);
}

TEST(AnalyticsSinks, ARecorderPutsBackTheSinkBeforeIt) {
    EngineHarness harness;
    ASSERT_EQ(Analytics::InstalledSink(), nullptr);
    // With no sink installed the event goes nowhere, yet the sender still gets Ok.
    EXPECT_EQ(Analytics::CustomEvent("Unheard"), AnalyticsResult::Ok);
    {
        RecordingAnalyticsSink outer;
        const auto outerSink = Analytics::InstalledSink();
        {
            // The inner block ends this recorder's life first; recorders must be destroyed in
            // reverse order of creation for each to put back the right sink.
            RecordingAnalyticsSink inner;
            Analytics::CustomEvent("Inner");
            EXPECT_EQ(inner.Count(), 1u);
        }
        EXPECT_EQ(Analytics::InstalledSink(), outerSink);
        Analytics::CustomEvent("Outer");
        // Exactly one event: "Inner" was not passed on to the outer recorder while the inner one
        // was installed.
        ASSERT_EQ(outer.Count(), 1u);
        EXPECT_EQ(outer.Events()[0].name, "Outer");
    }
    EXPECT_EQ(Analytics::InstalledSink(), nullptr);
}

TEST(AnalyticsSinks, SendersOnSeveralThreadsAreAllRecorded) {
    EngineHarness harness;
    RecordingAnalyticsSink analytics;
    constexpr int kThreads = 4;
    constexpr int kEventsEach = 200;
    std::vector<std::thread> senders;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The lambda needs no capture, because kEventsEach is a constant expression and kAnalytics
        // calls are static.
        senders.emplace_back([] {
            for (int event = 0; event < kEventsEach; ++event) {
                Analytics::CustomEvent("Busy");
            }
        });
    }
    // Joining comes before the count, so the 4 * 200 = 800 sends are finished; a std::thread
    // destroyed while joinable would also end the program.
    for (auto& sender : senders) {
        sender.join();
    }
    EXPECT_EQ(analytics.Count(), static_cast<std::size_t>(kThreads * kEventsEach));
}

TEST(AnalyticsResultText, IsTheMembersName) {
    // Only the rows listed are checked, so a new result needs a row of its own here.
    const std::pair<AnalyticsResult, const char*> cases[] = {
        {AnalyticsResult::Ok, "Ok"},
        {AnalyticsResult::NotInitialized, "NotInitialized"},
        {AnalyticsResult::AnalyticsDisabled, "AnalyticsDisabled"},
        {AnalyticsResult::TooManyItems, "TooManyItems"},
        {AnalyticsResult::SizeLimitReached, "SizeLimitReached"},
        {AnalyticsResult::TooManyRequests, "TooManyRequests"},
        {AnalyticsResult::InvalidData, "InvalidData"},
        {AnalyticsResult::UnsupportedPlatform, "UnsupportedPlatform"},
    };
    for (const auto& [result, text] : cases) {
        EXPECT_EQ(engine::ToString(result), text);
    }
}

TEST(AnalyticsValues, KeepTheirKindAndText) {
    const AnalyticsValue text("Skip");
    EXPECT_NE(std::get_if<std::string>(&text.Value()), nullptr);
    // A 16-bit integer is widened and held as 32 bits.
    EXPECT_NE(std::get_if<std::int32_t>(&AnalyticsValue(std::int16_t{7}).Value()), nullptr);
    EXPECT_NE(std::get_if<std::int64_t>(&AnalyticsValue(5000000000LL).Value()), nullptr);
    // 4000000000 fits an unsigned 32-bit integer but exceeds the signed maximum of 2147483647, so
    // it has to be held in 64 bits.
    EXPECT_NE(std::get_if<std::int64_t>(&AnalyticsValue(4000000000U).Value()), nullptr);
    EXPECT_NE(std::get_if<float>(&AnalyticsValue(0.5f).Value()), nullptr);

    EXPECT_EQ(AnalyticsValue(-12).ToString(), "-12");
    EXPECT_EQ(AnalyticsValue(5000000000LL).ToString(), "5000000000");
    EXPECT_EQ(AnalyticsValue(0.5f).ToString(), "0.5");
    EXPECT_EQ(AnalyticsValue(2.25).ToString(), "2.25");
    EXPECT_EQ(AnalyticsValue(true).ToString(), "True");
    EXPECT_EQ(text.ToString(), "Skip");
    // The cast makes the argument a C string; a null one prints as empty text.
    EXPECT_EQ(AnalyticsValue(static_cast<const char*>(nullptr)).ToString(), "");
    // A real of another width is another value.
    EXPECT_NE(AnalyticsValue(0.5f), AnalyticsValue(0.5));
}

TEST(AnalyticsDataOrder, ANameGivenAgainKeepsItsPlace) {
    // The second "Name" replaces "Seat" with "Wagon" in the first slot, and the later Set of
    // "Price" turns 10 into 12 in the second, so only "TotalItems" is appended.
    AnalyticsData data{{"Name", "Seat"}, {"Price", 10}, {"Name", "Wagon"}};
    data.Set("TotalItems", 3);
    data.Set("Price", 12);

    std::vector<std::string> names;
    for (const auto& entry : data) {
        names.push_back(entry.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Price", "TotalItems"}));
    ASSERT_NE(data.Find("Name"), nullptr);
    EXPECT_EQ(*data.Find("Name"), AnalyticsValue("Wagon"));
    EXPECT_EQ(*data.Find("Price"), AnalyticsValue(12));
    // Names are matched with case, so "price" does not find "Price".
    EXPECT_EQ(data.Find("price"), nullptr);
}

}  // namespace
