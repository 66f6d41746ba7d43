/*
 * Each case scripts how the kit answers a load and a show, runs both through the facade, and
 * compares the journal, where the test's own callbacks note themselves among the analytics and
 * attribution reports. A second round of kit callbacks then shows which of the stored callbacks
 * were used up. A last test runs the facade without a wrapper and expects it to keep and ask for
 * nothing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/keys/KeysFile.h"
#include "tests/services/ads/AdsScene.h"

namespace {

using Kit = kits::ScriptedAdMediationKit;

const std::string kToken{AdjustKeys::KeysFile::Interstitial_Android};

// The two lines reported for one close, analytics first. Both end in the same three parameters,
// and `report` carries the closing bracket for both; the analytics line alone has the placement
// name in front.
std::vector<std::string> ClosedReports(const std::string& error, const std::string& status,
                                       const std::string& statusId) {
    const std::string report =
        "Error=\"" + error + "\", Status=\"" + status + "\", StatusID=\"" + statusId + "\")";
    return {"analytics:AdPlacement_Interstitial(PlacementName=\"Intersititial\", " + report,
            "attribution:" + kToken + "(" + report};
}

// The number in a load or show step is the wait before that callback, so the frames stepped in the
// test must cover the longest one: two frames for a load wait of 1, three for a show wait of 2.
struct InterstitialCase {
    std::string name;
    std::vector<Kit::Step> load;
    std::vector<Kit::Step> show;
    std::vector<std::string> journal;
    // After a second round of every callback: only the slots not yet used answer.
    std::vector<std::string> secondRound;
};

class InterstitialTest : public ::testing::TestWithParam<InterstitialCase> {};

TEST_P(InterstitialTest, TheCloseIsReportedAndEachCallbackCalledOnce) {
    const InterstitialCase& row = GetParam();
    AdsScene scene;
    scene.kit->Script(Kit::Request::LoadInterstitial, row.load);
    scene.kit->Script(Kit::Request::ShowInterstitial, row.show);
    scene.Build();
    auto& journal = scene.journal;
    scene.facade->SetInterstitialClickAction([&journal] { journal.Note("clicked"); });
    scene.facade->LoadInterstitial(
        [&journal] { journal.Note("loaded"); }, [&journal] { journal.Note("shown"); },
        [&journal](bool closed) { journal.Note(closed ? "closed true" : "closed false"); });
    // Lets the answer to the load arrive before the show is requested, so "loaded" or the load
    // failure is noted first.
    scene.harness.StepFrames(2);
    // No expected list contains "interstitial callback", so every case also checks that this
    // callback is not called.
    scene.facade->ShowInterstitial(
        [&journal](const PlacementReward&) { journal.Note("interstitial callback"); });
    scene.harness.StepFrames(3);
    EXPECT_EQ(journal.Lines(), row.journal);

    journal.Clear();
    // Sends all four callbacks straight from the kit, with no new load. A close is reported to
    // analytics and attribution each time, but a callback that was already called adds no second
    // note.
    for (auto callback : {Kit::InterstitialReady(), Kit::InterstitialOpened(), Kit::InterstitialClicked(),
                          Kit::InterstitialClosed()}) {
        scene.kit->Play({0, callback});
    }
    scene.harness.StepFrames(1);
    EXPECT_EQ(journal.Lines(), row.secondRound);
}

// Puts the reports between the earlier notes and the last one, which fixes the order at a close:
// both reports go out before the closed callback runs.
std::vector<std::string> Notes(const std::vector<std::string>& before,
                               const std::vector<std::string>& reports, const std::string& after) {
    return Joined(Joined(before, reports), {after});
}

// A failure uses up the closed callback with false. After LoadFailed the other three callbacks are
// still unused and answer in the second round; after ShowFailed "loaded" is used too, leaving
// "shown" and "clicked".
INSTANTIATE_TEST_SUITE_P(
    Interstitials, InterstitialTest,
    ::testing::Values(
        InterstitialCase{
            "ClosedNormally",
            {{1, Kit::InterstitialReady()}},
            {{1, Kit::InterstitialOpened()},
             {1, Kit::InterstitialShowSucceeded()},
             {1, Kit::InterstitialClicked()},
             {2, Kit::InterstitialClosed()}},
            Notes({"loaded", "shown", "clicked"}, ClosedReports("0", "Completed", "1"), "closed true"),
            ClosedReports("0", "Completed", "1")},
        InterstitialCase{"LoadFailed",
                         {{1, Kit::InterstitialLoadFailed({"No fill", 509})}},
                         {},
                         Notes({}, ClosedReports("No fill", "Error", "-1"), "closed false"),
                         Joined({"loaded", "shown", "clicked"}, ClosedReports("0", "Completed", "1"))},
        InterstitialCase{"ShowFailed",
                         {{1, Kit::InterstitialReady()}},
                         {{1, Kit::InterstitialShowFailed({"Expired", 600})}},
                         Notes({"loaded"}, ClosedReports("Expired", "Error", "-1"), "closed false"),
                         Joined({"shown", "clicked"}, ClosedReports("0", "Completed", "1"))}),
    [](const ::testing::TestParamInfo<InterstitialCase>& param) { return param.param.name; });

// The lambdas passed in are real callbacks, so an empty slot afterwards means the facade did not
// store them. The kit's call list is empty even for the start, because the wrapper is what starts
// it.
TEST(InterstitialWithoutWrapperTest, NothingIsKeptOrAsked) {
    AdsScene scene({.withWrapper = false, .harness = {}});
    scene.Build();
    scene.facade->LoadInterstitial([] {}, [] {}, [](bool) {});
    scene.facade->ShowInterstitial([](const PlacementReward&) {});

    EXPECT_FALSE(scene.facade->_onInterstitialLoadedCallback);
    EXPECT_FALSE(scene.facade->IsInterstitialAvaible());
    EXPECT_FALSE(scene.facade->IsAdAvaible());
    EXPECT_TRUE(scene.kit->Calls().empty());
}

}  // namespace
